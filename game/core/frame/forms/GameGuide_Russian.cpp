// Guide form: the row of the game (and map), its pictures with a pop-in, its texts, and the start on close.
#include "game/core/frame/forms/GameGuide_Russian.h"

#include <algorithm>

#include "appfw/datatable/DataTableComponent.h"
#include "appfw/localization/LocalizationComponent.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/io/PreferenceStore.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/Constant.h"
#include "framework/core/GameEntryBase.h"
#include "framework/core/PreferenceExtension.h"
#include "framework/core/QVDebug.h"
#include "framework/core/QVNotification.h"
#include "framework/core/QVZintraExtension.h"
#include "framework/core/StringUtils.h"
#include "framework/core/UIFormId.h"
#include "framework/ui/UIUtils.h"
#include "game/core/data/QVGameInfo.h"
#include "game/core/procedure/OpenFormOnce.h"
#include "game/core/services/MapMgr_Russian.h"

namespace QV::Main {

namespace {
// Decides whether a chosen game starts at once or after its guide, and fills the guide form.
// StartOrShowGuide checks a stored flag under GuideKey: if it is unset it opens the form with a
// GameData, otherwise it pushes the start itself. OnInit collects the picture and text slots;
// OnOpen finds the row for the game or its map and hands the split names and texts to ShowImage
// and ShowText. The start then comes from the close button, or from ChackHaveGuide when there is
// no row.
std::vector<std::string> SplitBar(const std::string& text) {
    std::vector<std::string> parts;
    if (text.empty()) return parts;
    size_t start = 0;
    while (true) {
        const size_t bar = text.find('|', start);
        // On the last part bar is npos, and the huge count makes substr take the rest. "a|b" gives
        // "a" and "b"; "a|" gives "a" and an empty part.
        parts.push_back(text.substr(start, bar - start));
        if (bar == std::string::npos) break;
        start = bar + 1;
    }
    return parts;
}

// Scans in table order, so the first row wins when several share the id. A missing table gives
// null just like a missing row.
const QVGuideInfo* FirstRow(bool byMap, int id) {
    appfw::DataTableComponent* tables = GameEntryBase::DataTable();
    auto* table = tables != nullptr ? tables->GetDataTable<QVGuideInfo>() : nullptr;
    if (table == nullptr) return nullptr;
    for (const QVGuideInfo* row : table->GetAllDataRows()) {
        if ((byMap ? row->MapID : row->GameID) == id) return row;
    }
    return nullptr;
}
void PushGameStart(const void* sender, QVPlayerType mode) {
    QVNotification::Push(sender, Constant::Notification::EID_PRO_GAME, Constant::Notification::STARTGAME,
                         static_cast<int>(mode));
}
}  // namespace

std::string GameGuide_Russian::GuideKey(const QVGameInfo& row, int mapEntityId) {
    if (row.SelectMap) return row.GameName + "_" + std::to_string(mapEntityId) + "_ShowedGuide";
    return row.GameName + "_ShowedGuide";
}

bool GameGuide_Russian::StartOrShowGuide(const void* sender, const QVGameInfo* game, QVPlayerType mode) {
    if (game != nullptr && game->ShowGuide) {
        const QVGameInfo& row = *game;
        // Stays 0 when the game has no map choice or no current map is found; in the second case
        // the key ends in "_0_ShowedGuide".
        int mapEntity = 0;
        if (row.SelectMap) {
            if (const QVMapsInfo* map = MapMgr_Russian::Instance().GetNowMap(row.Id()))
                mapEntity = map->EntityID;
        }
        const std::string key = GuideKey(row, mapEntity);
        engine::PreferenceStore& prefs = PreferenceExtension::Store();
        if (prefs.GetInt(key, 0) == 0) {
            if (OpenFormOnce(UIFormId::GameGuideForm, GameData{&row, mode, row.SelectMap ? mapEntity : 0})) {
                // Marked only once the form has opened, so a failed opening is tried again next
                // time. The return skips the push below, since the form pushes the start itself
                // and the game would otherwise be started twice.
                prefs.SetInt(key, 1);
                prefs.Save();
                return true;
            }
            // Without its form the guide stays unseen and the game must still start.
            engine::Log::Error("GameGuide_Russian: the guide form did not open; " + row.GameName +
                               " starts without it");
        }
    }
    PushGameStart(sender, mode);
    return false;
}

void GameGuide_Russian::OnInit(const std::any& userData) {
    KRXUGuiForm_Russian::OnInit(userData);
    AddButtonListener("GuideClose", [this] { OnGuideCloseClick(); });
    guideImgs.clear();
    guideTxts.clear();
    slotXs_.clear();
    engine::Transform* holder = transform().Find("GuideImgHolder");
    if (holder == nullptr) {
        QVDebug::LogError("GameGuide_Russian: no child \"GuideImgHolder\"");
        return;
    }
    for (size_t i = 0; i < holder->ChildCount(); ++i) {
        engine::GameObject& child = holder->GetChild(i)->gameObject();
        auto* image = child.GetComponent<engine::Image>();
        // Children without an image are skipped for all three lists, which keeps them aligned:
        // index i is the same slot in each. A slot may lack a text; ShowText passes over it.
        if (image == nullptr) continue;
        guideImgs.emplace_back(image);
        guideTxts.emplace_back(child.GetComponentInChildren<engine::Text>(true));
        auto* rect = child.GetComponent<engine::RectTransform>();
        // Read before ShowImage moves anything, so each showing shifts from the authored place and
        // shifts don't add up.
        slotXs_.push_back(rect != nullptr ? rect->AnchoredPosition().x : 0.0f);
    }
}

void GameGuide_Russian::OnOpen(const std::any& userData) {
    KRXUGuiForm_Russian::OnOpen(userData);
    if (const auto* data = std::any_cast<GameData>(&userData)) {
        gameData = *data;
    } else {
        QVDebug::LogError("GameGuide_Russian: opened without a GameData");
        // Drops what an earlier opening left; the lookup below then runs with id 0.
        gameData = GameData{};
    }
    const int gameId = gameData.gameInfo != nullptr ? gameData.gameInfo->Id() : 0;
    m_GuideInfo = FirstRow(false, gameId);
    if (!ChackHaveGuide()) return;
    // A non-zero MapID on the game's first row means its guides are kept per map, so the row is
    // looked up again by map entity. If that map has none, the game starts without a guide.
    if (m_GuideInfo->MapID != 0) {
        m_GuideInfo = FirstRow(true, gameData.mapEntityID);
        if (!ChackHaveGuide()) return;
    }
    ShowImage(SplitBar(m_GuideInfo->ImageName));
    std::string text = m_GuideInfo->GuideText;
    if (appfw::LocalizationComponent* localization = GameEntryBase::Localization()) {
        // The text may be a localization key or the words themselves, which are shown as they are
        // when no key matches. The split comes after this, so the bars of the translated string
        // count.
        if (localization->HasRawString(text)) text = localization->GetString(text);
    }
    ShowText(SplitBar(text));
}

void GameGuide_Russian::PushStart() {
    PushGameStart(this, gameData.playerType);
}

// False means the start is already pushed and the form closing, so the caller must return at once:
// m_GuideInfo is null.
bool GameGuide_Russian::ChackHaveGuide() {
    if (m_GuideInfo != nullptr) return true;
    PushStart();
    Close(true);
    return false;
}

void GameGuide_Russian::ShowImage(const std::vector<std::string>& paths) {
    const size_t shown = std::min(paths.size(), slotXs_.size());
    float shift = 0.0f;
    // With slots at -300, 0 and 300 and two pictures, the middle of all is 0 and that of the first
    // two -150, so the shift is 150 and they stand at -150 and 150. The guard also keeps front and
    // back off an empty list.
    if (shown > 0) {
        // Moves the first `shown` slots so that their middle sits where the middle of all slots is.
        shift = (slotXs_.front() + slotXs_.back()) * 0.5f - (slotXs_.front() + slotXs_[shown - 1]) * 0.5f;
    }
    for (size_t i = 0; i < guideImgs.size(); ++i) {
        engine::Image* picture = guideImgs[i].Get();
        if (picture == nullptr) continue;
        if (i < slotXs_.size()) {
            if (auto* rect = picture->gameObject().GetComponent<engine::RectTransform>())
                rect->SetAnchoredPositionX(slotXs_[i] + (i < shown ? shift : 0.0f));
        }
        if (i < paths.size()) {
            ImgAni(*picture);
            UIUtils::ReplaceImageAtlasInModules(picture, "GameGuide", paths[i], false);
            QVZintraExtension::TrySetActive(&picture->gameObject(), true);
        } else {
            QVZintraExtension::TrySetActive(&picture->gameObject(), false);
        }
    }
}

void GameGuide_Russian::ShowText(const std::vector<std::string>& texts) {
    for (size_t i = 0; i < guideTxts.size(); ++i) {
        engine::Text* text = guideTxts[i].Get();
        if (text == nullptr) continue;
        // Slots beyond the given texts are hidden, so nothing from an earlier showing stays
        // visible.
        if (i < texts.size()) {
            text->SetText(texts[i]);
            QVZintraExtension::TrySetActive(&text->gameObject(), true);
        } else {
            QVZintraExtension::TrySetActive(&text->gameObject(), false);
        }
    }
}

void GameGuide_Russian::ImgAni(engine::Image& picture) {
    engine::Transform& t = picture.transform();
    for (size_t i = 0; i < t.ChildCount(); ++i) {
        engine::Transform* child = t.GetChild(i);
        // Drawn per child, so the parts of one picture finish growing at different times.
        AniInterval = engine::Random::Cosmetic().Range(0.5f, 1.0f);
        // An earlier showing leaves the child at full size, so it must go back to zero for the
        // tween to have something to grow.
        child->SetLocalScale(engine::Vector3::zero());
        engine::Tweens::DoScale(child, 1.0f, AniInterval).SetEase(engine::Ease::OutQuint);
    }
}

void GameGuide_Russian::OnGuideCloseClick() {
    Close(true);
    PushStart();
}

}  // namespace QV::Main
