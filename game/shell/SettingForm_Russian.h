// The settings dialog (10004): sound and music volumes, the ring of 18 languages with their flags, and the
// developer coins button (debug builds or the command-line flag only).
#pragma once

#include <any>

#include "engine/tween/Sequence.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Slider.h"
#include "framework/ui/UGuiForm.h"

namespace QV::Main {

class SettingForm_Russian : public KRXUGuiForm_Russian {
    ENGINE_COMPONENT(SettingForm_Russian)
public:
    SettingForm_Russian() = default;
    SettingForm_Russian(const SettingForm_Russian& other) : KRXUGuiForm_Russian(other) {}

    static constexpr int kDeveloperCoins = 99999999;
    // The developer button exists only in a debug build or when the command line switched it on.
    static inline bool DeveloperCoinsSwitch = false;
    static bool DeveloperCoinsAllowed();

    void OnSoundChanged(float v);
    void OnMusicChanged(float v);
    void OnNextLanguage();
    void OnPreviousLanguage();
    void OnAddGold();
    void OnBack();
    // Stores the row's language (and saves the store), switches to it and shows its name and flag.
    void ApplyRow(int row);

    engine::Slider* m_SliderVolume = nullptr;
    engine::Slider* m_SliderMusic = nullptr;
    engine::Button* m_NextLan = nullptr;
    engine::Button* m_PreLan = nullptr;
    engine::Button* addGold = nullptr;
    engine::Text* m_LanTxt = nullptr;
    engine::Image* m_CountryFlag = nullptr;
    int nowLanIdx = 0;
    bool isInit = false;

protected:
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;

private:
    void ShowRow(int row);
    engine::Sequence fade_;
};

}  // namespace QV::Main
