// The small dialogs over the other screens: feedback (30002), rating (30001), invitation (30003) and the
// message dialog (10003).
#pragma once

#include <any>
#include <array>
#include <string>
#include <vector>

#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/InputField.h"
#include "engine/ui/widgets/Toggle.h"
#include "framework/ui/UGuiForm.h"

namespace QV::Main {

// Holds the state of four dialog forms, each driven by its form's init, open and close calls.
// Control pointers start null, are filled in OnInit and are not owned here, so code using them
// checks for null. The tween handles are members so that closing can stop an animation or delay
// still running. This struct pairs the toggle and label of one feedback row.
struct SuggestItem_Russian {
    engine::Toggle* Tog = nullptr;
    engine::Text* Txt = nullptr;
};

class SuggestForm_Russian : public KRXUGuiForm_Russian {
    ENGINE_COMPONENT(SuggestForm_Russian)
public:
    SuggestForm_Russian() = default;
    // Copies only the base; the members take their default values, so a copy holds none of the
    // source's control pointers until its own OnInit.
    SuggestForm_Russian(const SuggestForm_Russian& other) : KRXUGuiForm_Russian(other) {}

    // Entry i is the text key for row i of m_SuggestItems, so the order must match the rows in the
    // asset.
    static constexpr std::array<const char*, 4> m_SuggestStrKeys{"HOME.OPTIONA", "HOME.OPTIONB",
                                                                 "HOME.OPTIONC", "HOME.OPTIOND"};

    // Builds the message and sends it once per profile while online; always thanks and closes.
    void OnBtnSendClick();
    void OnBtnEscClick();

    std::array<SuggestItem_Russian, 4> m_SuggestItems{};
    // Written by the toggle listeners and read when the message is built.
    std::array<bool, 4> m_Sugs{};
    // The last message built; cleared when the form closes.
    std::string sendStr;
    engine::InputField* m_InputField = nullptr;
    engine::Button* m_BtnSend = nullptr;
    engine::Button* m_BtnEsc = nullptr;

protected:
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;

private:
    void LocalizeLabels();
    engine::Sequence fade_;
};

class QVRateForm_Russian : public KRXUGuiForm_Russian {
    ENGINE_COMPONENT(QVRateForm_Russian)
public:
    QVRateForm_Russian() = default;
    QVRateForm_Russian(const QVRateForm_Russian& other) : KRXUGuiForm_Russian(other) {}

    static constexpr float kThanksSeconds = 1.5f;

    // Star k (1 to 5): lights the stars, asks for the review page at 5, sends the rating, thanks, closes.
    void Rate(int k);
    void ShowStars();

    // The last rating, 0 before the first; it outlives a closing.
    int stars = 0;
    // Index 0 is star 1. OnInit rebuilds the list, and it may hold fewer or more than five.
    std::vector<engine::Button*> starBtns;
    engine::Button* escBtn = nullptr;
    engine::GameObject* thanksTxt = nullptr;

protected:
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;

private:
    engine::Sequence fade_;
    // Pending close after a rating; while it is live, Rate refuses another.
    engine::Tween closeDelay_;
};

class JoinDCForm_Russian : public KRXUGuiForm_Russian {
    ENGINE_COMPONENT(JoinDCForm_Russian)
public:
    JoinDCForm_Russian() = default;
    JoinDCForm_Russian(const JoinDCForm_Russian& other) : KRXUGuiForm_Russian(other) {}

    // Opens the configured invitation link (http or https only) through the platform, then closes.
    void OnBtnGoClick();
    void OnBtnEscClick();

    engine::Button* m_BtnGo = nullptr;
    engine::Button* m_BtnEsc = nullptr;

protected:
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;

private:
    engine::Sequence fade_;
};

class MsgDialogForm_Russian : public KRXUGuiForm_Russian {
    ENGINE_COMPONENT(MsgDialogForm_Russian)
public:
    MsgDialogForm_Russian() = default;
    MsgDialogForm_Russian(const MsgDialogForm_Russian& other) : KRXUGuiForm_Russian(other) {}

    void OnMsgDialogEvent();

    // Stays null when the asset lacks the text, and then OnOpen leaves the payload unused.
    engine::Text* mMessageTxt = nullptr;

protected:
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
};

}  // namespace QV::Main
