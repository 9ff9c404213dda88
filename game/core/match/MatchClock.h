// A match clock that counts down: it lives in the rules, the manager ticks it on game time and the form
// shows it.
#pragma once

namespace QV::Main {

class MatchClock {
public:
    // Runs from seconds down to zero.
    void Start(float seconds);
    // Stops without running out (the match ended otherwise).
    void Stop();
    // Advances while running; true once, in the tick that runs it out.
    bool Tick(float dt);
    bool Running() const { return running_; }
    bool Expired() const { return expired_; }
    float TimeLeft() const { return left_; }
    float Duration() const { return duration_; }
    float Elapsed() const { return duration_ - left_; }
    // What the form shows: whole seconds left, rounded up.
    int ShownSeconds() const;

private:
    float duration_ = 0.0f;
    float left_ = 0.0f;
    bool running_ = false;
    bool expired_ = false;
};

}  // namespace QV::Main
