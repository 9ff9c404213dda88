// Settings dialog.
#include "game/shell/SettingForm_Russian.h"

#include "appfw/localization/LocalizationComponent.h"
#include "appfw/setting/SettingComponent.h"
#include "appfw/sound/SoundComponent.h"
#include "appfw/sound/SoundGroup.h"
#include "framework/core/Constant.h"
#include "framework/core/GameEntryBase.h"
#include "framework/core/QVNotification.h"
#include "framework/core/QVZintraExtension.h"
#include "framework/ui/UIUtils.h"
#include "game/core/frame/forms/FormChildren.h"
#include "game/core/pieces/controls/AniHandle_Russian.h"
#include "game/core/services/GameRuningTimeData_Russian.h"
#include "game/core/services/PlayerData.h"
#include "game/shell/ShellOpen.h"
#include "game/shell/ShellRules.h"

namespace QV::Main {

namespace {
// Wires the settings dialog to the setting store, the sound groups and the localization. Controls
// are found and hooked in OnInit, and the stored volumes are read into the sliders on the first
// OnOpen. After that a slider change is stored and applied at once, while both language arrows go
// through ApplyRow, which stores, switches and repaints. The opening and closing animations share
// fade_, so whichever starts kills the other. The volume helper does nothing when the sound
// component or the group is missing.
void SetGroupVolume(std::string_view group, float v) {
    if (appfw::SoundComponent* sound = GameEntryBase::Sound()) {
        if (appfw::SoundGroup* g = sound->GetSoundGroup(group)) g->SetVolume(v);
    }
}
}  // namespace

bool SettingForm_Russian::DeveloperCoinsAllowed() {
#ifndef NDEBUG
    // The command-line switch is not consulted in this branch; with NDEBUG defined it alone
    // decides, and it starts as false.
    return true;
#else
    return DeveloperCoinsSwitch;
#endif
}

void SettingForm_Russian::OnInit(const std::any& userData) {
    KRXUGuiForm_Russian::OnInit(userData);
    AddButtonListener("Center/BgImage/BtnBack", [this] { OnBack(); });
    m_SliderVolume = AddSliderListener("Center/Volume/Slider", [this](float v) { OnSoundChanged(v); });
    m_SliderMusic = AddSliderListener("Center/Music/Slider", [this](float v) { OnMusicChanged(v); });
    m_NextLan = AddButtonListener("Center/LanHolder/BtnR", [this] { OnNextLanguage(); });
    m_PreLan = AddButtonListener("Center/LanHolder/BtnL", [this] { OnPreviousLanguage(); });
    engine::Transform& root = transform();
    m_LanTxt = FindChild<engine::Text>(root, "Center/LanHolder/txt");
    m_CountryFlag = FindChild<engine::Image>(root, "Center/LanHolder/Image");
    addGold = AddButtonListener("Center/BgImage/AddGold", [this] { OnAddGold(); });
    // Only the object's visibility changes and the listener stays attached, which is why OnAddGold
    // tests the same condition again.
    if (addGold != nullptr) QVZintraExtension::TrySetActive(&addGold->gameObject(), DeveloperCoinsAllowed());

    // English stands in when there is no localization component to ask.
    appfw::Language current = appfw::Language::English;
    if (appfw::LocalizationComponent* l = GameEntryBase::Localization()) current = l->GetLanguage();
    nowLanIdx = ShellRules::StartLanguageRow(current, ShellRules::CurrentCultureName());
    // A language outside the ring shows English without switching to it.
    if (nowLanIdx < 0) nowLanIdx = 0;
    // ShowRow rather than ApplyRow: building the dialog must neither write the language setting
    // nor switch the language. The arrows then step from this row.
    ShowRow(nowLanIdx);
}

void SettingForm_Russian::OnOpen(const std::any& userData) {
    KRXUGuiForm_Russian::OnOpen(userData);
    Shell::ShowAdvert(AdsType::AT_NativeBanner, "na_001");
    if (fade_) fade_.Kill();
    // Alpha runs from 0 to 1 and scale from 1.2 to 1 in 0.2 seconds; OnBack plays the reverse.
    if (engine::CanvasGroup* group = m_CanvasGroup.Get())
        fade_ = AniHandle_Russian::Fade(group, 0.0f, 1.2f, 0.2f, 1.0f, 1.0f, {});
    Shell::SendGameEvent(Constant::Statistics::SettingShow);
    // The store is read once per form object. Later openings keep the slider positions, which
    // already hold the player's last changes. A missing store or key gives 1.0. The values are set
    // without notifying, since a notification would run OnSoundChanged or OnMusicChanged and save
    // what was just read.
    if (!isInit) {
        appfw::SettingComponent* setting = GameEntryBase::Setting();
        const float sound = setting != nullptr ? setting->GetFloat("Setting.SoundVolume", 1.0f) : 1.0f;
        const float music = setting != nullptr ? setting->GetFloat("Setting.MusicVolume", 1.0f) : 1.0f;
        if (m_SliderVolume != nullptr) m_SliderVolume->SetValueWithoutNotify(sound);
        if (m_SliderMusic != nullptr) m_SliderMusic->SetValueWithoutNotify(music);
        isInit = true;
    }
}

void SettingForm_Russian::OnClose(bool isShutdown, const std::any& userData) {
    // The fade started by OnBack ends in Close(true), so it is stopped before the base class
    // closes the form.
    if (fade_) fade_.Kill();
    KRXUGuiForm_Russian::OnClose(isShutdown, userData);
    // The home screen's native banner comes back.
    Shell::ShowAdvert(AdsType::AT_NativeBanner, "na_002");
    QVNotification::Push(this, Constant::Notification::EID_PRO_MAIN, Constant::Notification::AD_TRYNATIVE);
}

// Runs for each value the slider reports, so a drag can save many times. A value of 0.4 is stored
// as 0.4 and set on the "Sound" group; without a setting component the group still changes, but
// nothing is kept.
void SettingForm_Russian::OnSoundChanged(float v) {
    appfw::SettingComponent* setting = GameEntryBase::Setting();
    if (setting != nullptr) setting->SetFloat("Setting.SoundVolume", v);
    SetGroupVolume("Sound", v);
    if (setting != nullptr) setting->Save();
}

void SettingForm_Russian::OnMusicChanged(float v) {
    appfw::SettingComponent* setting = GameEntryBase::Setting();
    if (setting != nullptr) setting->SetFloat("Setting.MusicVolume", v);
    SetGroupVolume("Music", v);
    if (setting != nullptr) setting->Save();
}

void SettingForm_Russian::OnNextLanguage() {
    ApplyRow(ShellRules::NextLanguageRow(nowLanIdx));
}

void SettingForm_Russian::OnPreviousLanguage() {
    ApplyRow(ShellRules::PreviousLanguageRow(nowLanIdx));
}

// A row below 0 or at kLanguageRows and beyond leaves the index, the store and the language
// untouched. An accepted row becomes nowLanIdx, from which the next arrow click counts.
void SettingForm_Russian::ApplyRow(int row) {
    if (row < 0 || row >= ShellRules::kLanguageRows) return;
    nowLanIdx = row;
    const ShellRules::LanguageRow& entry = ShellRules::LanguageRing()[static_cast<size_t>(row)];
    if (appfw::SettingComponent* setting = GameEntryBase::Setting()) {
        setting->SetInt("Setting.LanguageNew", static_cast<int>(entry.language));
        setting->Save();
    }
    // Outside the store check, so the language switches even when the choice cannot be saved.
    GameEntryBase::SetLanguage(entry.language);
    ShowRow(row);
}

// Indexes the ring without a range check, so callers must pass a valid row: OnInit raises a
// negative one to 0 and ApplyRow rejects those out of range.
void SettingForm_Russian::ShowRow(int row) {
    const ShellRules::LanguageRow& entry = ShellRules::LanguageRing()[static_cast<size_t>(row)];
    if (m_LanTxt != nullptr) m_LanTxt->SetText(std::string(entry.name));
    if (m_CountryFlag != nullptr)
        UIUtils::ReplaceImageInAtlas(m_CountryFlag, "Setting/" + std::string(entry.flag), false);
}

void SettingForm_Russian::OnAddGold() {
    if (!DeveloperCoinsAllowed()) return;
    if (PlayerData* player = GameRuningTimeData_Russian::Instance().PlayerData.get())
        player->PlusGold(kDeveloperCoins);
}

// Starts from the current alpha and scale, so a press during the opening fade does not jump: at
// alpha 0.5 and scale 1.1 it runs from there to 0 and 1.2. The form closes only when the fade's
// callback runs; without a canvas group there is nothing to fade and it closes at once.
void SettingForm_Russian::OnBack() {
    engine::CanvasGroup* group = m_CanvasGroup.Get();
    if (group == nullptr) {
        Close(true);
        return;
    }
    if (fade_) fade_.Kill();
    fade_ = AniHandle_Russian::Fade(group, group->Alpha(), group->transform().LocalScale().x, 0.2f, 0.0f,
                                    1.2f, [this] { Close(true); });
}

}  // namespace QV::Main
