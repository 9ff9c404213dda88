// Key codes of our own: the back ends map their keys onto these, so game code and tests never see SDL's.
#pragma once

namespace engine {

// Printable ASCII keys use their lower-case character ('a', '1', ' '); the rest are named here.
namespace KeyCode {
constexpr int None = 0;
constexpr int Backspace = 8;
constexpr int Tab = 9;
constexpr int Return = 13;
constexpr int Escape = 27;
constexpr int Space = 32;
constexpr int Delete = 127;
constexpr int KeypadEnter = 271;
constexpr int UpArrow = 273;
constexpr int DownArrow = 274;
constexpr int RightArrow = 275;
constexpr int LeftArrow = 276;
}  // namespace KeyCode

}  // namespace engine
