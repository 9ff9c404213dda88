// The framework layer's constant names: custom-method actions, configuration and protocol keys, load
// priorities, UI-wide notifications and setting keys.
#pragma once

#include <array>
#include <string_view>

namespace QV::QVConstant {

// Action names of the custom-method channel.
namespace ActionName {
// These are views of string literals, which last for the whole program, so they can be stored or
// passed on freely. Being inline, each is one object however many sources include the header.
inline constexpr std::string_view GotoReview = "GotoReview";
inline constexpr std::string_view SubmitScore = "SubmitScore";
inline constexpr std::string_view LeaderboardScores = "LeaderboardScores";
inline constexpr std::string_view CopyTextToClipboard = "CopyTextToClipboard";
inline constexpr std::string_view ExitGame = "ExitGame";
inline constexpr std::string_view JoinQQGroup = "JoinQQGroup";
inline constexpr std::string_view LoadTopScores = "LoadTopScores";
inline constexpr std::string_view LoadCurrentPlayerScore = "LoadCurrentPlayerScore";
inline constexpr std::string_view LoadPlayerCenteredScores = "LoadPlayerCenteredScores";
inline constexpr std::string_view GetLeaderboardPlayIcon = "GetLeaderboardPlayIcon";
inline constexpr std::string_view ShowSavedGamesUI = "ShowSavedGamesUI";
// The one action whose text differs from its constant: it holds "Login", so searching for
// "GPLogin" as a text finds nothing.
inline constexpr std::string_view GPLogin = "Login";
inline constexpr std::string_view WriteSnapshot = "WriteSnapshot";
inline constexpr std::string_view ResolvedSnapshot = "ResolvedSnapshot";
inline constexpr std::string_view LoadSnapshot = "LoadSnapshot";
inline constexpr std::string_view LogNormal = "LogNormal";
inline constexpr std::string_view LogEvent = "LogEvent";
inline constexpr std::string_view LogPerfStart = "LogPerfStart";
inline constexpr std::string_view LogPerfStop = "LogPerfStop";
// This text is the beginning of LogExceptionStr, so the two must be told apart by comparing the
// whole name, not a prefix.
inline constexpr std::string_view LogException = "LogException";
inline constexpr std::string_view LogExceptionStr = "LogExceptionStr";
inline constexpr std::string_view LocalNotification = "LocalNotification";
inline constexpr std::string_view PrivacyPolicy = "PrivacyPolicy";
inline constexpr std::string_view GetDeviceLevel = "GetDeviceLevel";
inline constexpr std::string_view AdBlocking = "AdBlocking";
inline constexpr std::string_view CMPPolicy = "CMPPolicy";
}  // namespace ActionName

namespace Standard {
inline constexpr std::string_view NameSpace = "QV.Main";
// A test for this prefix also matches the QVHRuntime names below, but not names that start with
// HFFilePrefix.
inline constexpr std::string_view FilePrefix = "QV";
inline constexpr std::string_view HFFilePrefix = "HF";
inline constexpr std::string_view HFNameSpace = "QV.Hotfix";
// The library and its symbol file each come in two spellings, plain and with ".bytes" appended:
// "Hotfix.dll" and "Hotfix.dll.bytes". A changed base name has to be changed in all four.
inline constexpr std::string_view HotfixDll = "Hotfix.dll";
inline constexpr std::string_view HotfixPdb = "Hotfix.pdb";
inline constexpr std::string_view HotfixDllBytes = "Hotfix.dll.bytes";
inline constexpr std::string_view HotfixPdbBytes = "Hotfix.pdb.bytes";
inline constexpr std::string_view QVHRuntimeDll = "QVHRuntime.dll";
inline constexpr std::string_view QVHRuntimePdb = "QVHRuntime.pdb";
// The constant ends in Byte but its text ends in ".bytes", like the other three of its kind.
inline constexpr std::string_view QVHRuntimeDllByte = "QVHRuntime.dll.bytes";
inline constexpr std::string_view QVHRuntimePdbBytes = "QVHRuntime.pdb.bytes";
// Bare folder names without a separator, so code that joins them into a path must add its own.
inline constexpr std::string_view PATH_UI = "UI";
inline constexpr std::string_view PATH_Modules = "Modules";
}  // namespace Standard

// Configuration keys; each equals its own name.
namespace Config {
// Display names of the advertisement kinds 0 to 6.
inline constexpr std::array<std::string_view, 7> AdName = {"",         "顶部banner", "底部banner", "插屏广告",
                                                           "激励视频", "",           "全面屏"};
inline constexpr std::string_view TextFont = "TextFont";
inline constexpr std::string_view TextSize = "TextSize";
inline constexpr std::string_view TextSizeDelta = "TextSizeDelta";
// The plain, iOS and Web versions are separate keys, and a lookup of one does not fall back to
// another by itself. ResourceTestServer has only the plain form.
inline constexpr std::string_view GameVersion = "GameVersion";
inline constexpr std::string_view GameCode = "GameCode";
inline constexpr std::string_view ResourceServer = "ResourceServer";
inline constexpr std::string_view ResourceTestServer = "ResourceTestServer";
// The iOS keys begin with a small i, and the case is part of the key.
inline constexpr std::string_view iOSGameVersion = "iOSGameVersion";
inline constexpr std::string_view iOSGameCode = "iOSGameCode";
inline constexpr std::string_view iOSResourceServer = "iOSResourceServer";
inline constexpr std::string_view GameType = "GameType";
inline constexpr std::string_view ProjName = "ProjName";
inline constexpr std::string_view Proj = "Proj";
inline constexpr std::string_view WebProjName = "WebProjName";
inline constexpr std::string_view WebGameVersion = "WebGameVersion";
inline constexpr std::string_view WebGameCode = "WebGameCode";
inline constexpr std::string_view ForcedUpdateVersion = "ForcedUpdateVersion";
inline constexpr std::string_view NeedUpgradeResourceVersion = "NeedUpgradeResourceVersion";
inline constexpr std::string_view InternalResourceVersion = "InternalResourceVersion";
inline constexpr std::string_view ShowAllLog = "ShowAllLog";
inline constexpr std::string_view IsWhitePackage = "IsWhitePackage";
inline constexpr std::string_view ShowNetLog = "ShowNetLog";
inline constexpr std::string_view IsGM = "IsGM";
inline constexpr std::string_view OpenCheckNet = "OpenCheckNet";
inline constexpr std::string_view RemoteConfig = "RemoteConfig";
// Read by PlatformInterface::InitSdk through AdConfigBool. When false, no video panel is made and
// a video that is not held reports success as soon as it is shown.
inline constexpr std::string_view CanShowVideoView = "CanShowVideoView";
// Read in the same place. When false, neither banner panel is made, yet banner shows, results and
// closes are still reported.
inline constexpr std::string_view CanShowBannerView = "CanShowBannerView";
inline constexpr std::string_view AdVideoViewNode = "AdVideoViewNode";
inline constexpr std::string_view BottomBannerNode = "BottomBannerNode";
inline constexpr std::string_view TopBannerNode = "TopBannerNode";
}  // namespace Config

namespace AssetPriority {
// The three data kinds share 100, the highest value here, so the number alone sets no order among
// them.
inline constexpr int ConfigAsset = 100;
inline constexpr int DataTableAsset = 100;
inline constexpr int DictionaryAsset = 100;
inline constexpr int FontAsset = 50;
inline constexpr int MusicAsset = 20;
// The lowest value of the list; a new kind given 0 would rank equal with scenes.
inline constexpr int SceneAsset = 0;
inline constexpr int SoundAsset = 30;
inline constexpr int UIFormAsset = 50;
// Sits between the data kinds at 100 and the other aircraft at 80, which sets it apart from
// AircraftAsset.
inline constexpr int MyAircraftAsset = 90;
inline constexpr int AircraftAsset = 80;
// Thrusters, weapons and armor share 30 with SoundAsset, so changing one of them changes its rank
// against the others.
inline constexpr int ThrusterAsset = 30;
inline constexpr int WeaponAsset = 30;
inline constexpr int ArmorAsset = 30;
inline constexpr int BulletAsset = 80;
inline constexpr int AsteroiAsset = 80;
inline constexpr int EffectAsset = 80;
}  // namespace AssetPriority

// Texts of the game-server protocol.
namespace NetKey {
// The text is "lib-encoding", which cannot be worked out from the constant's name, so use the
// constant rather than typing the key.
inline constexpr std::string_view AcceptEncoding = "lib-encoding";
// A single key holding "mCommand", not the ActionName namespace above. Inside NetKey the bare name
// means this constant.
inline constexpr std::string_view ActionName = "mCommand";
inline constexpr std::string_view RequestMsg = "requestMsg";
inline constexpr std::string_view ResponseMsg = "responseMsg";
// Not to be confused with Time below: this one is "mTimestamp", that one is "time".
inline constexpr std::string_view TimeName = "mTimestamp";
inline constexpr std::string_view NetData = "mData";
inline constexpr std::string_view Error = "mError";
// The four Key constants drop the suffix and take a small m in their text: ChannelIdKey is
// "mChannelId".
inline constexpr std::string_view ChannelIdKey = "mChannelId";
inline constexpr std::string_view DeviceIdKey = "mDeviceId";
inline constexpr std::string_view PlayerIdKey = "mPlayerId";
inline constexpr std::string_view VersionKey = "mVersion";
inline constexpr std::string_view Time = "time";
// From here on the text is the constant's name with a small first letter, as in FindMail and
// "findMail", with Lottery as the exception.
inline constexpr std::string_view KeepHeartBeat = "keepHeartBeat";
inline constexpr std::string_view Advice = "advice";
inline constexpr std::string_view FindMail = "findMail";
inline constexpr std::string_view DeleteMail = "deleteMail";
inline constexpr std::string_view CheckMail = "checkMail";
inline constexpr std::string_view ReceiveAward = "receiveAward";
inline constexpr std::string_view ReceiveNotice = "receiveNotice";
inline constexpr std::string_view FindNotice = "findNotice";
inline constexpr std::string_view UploadData = "uploadData";
// Breaks the pattern of its neighbours: the text is "midAutumnLottery", not "lottery".
inline constexpr std::string_view Lottery = "midAutumnLottery";
inline constexpr std::string_view FindCondition = "findCondition";
inline constexpr std::string_view FindDictionaryApi = "findDictionaryApi";
inline constexpr std::string_view FindLeaderBoard = "findLeaderBoard";
inline constexpr std::string_view FindCrossFirstRank = "findCrossFirstRank";
inline constexpr std::string_view CheckAndEditName = "checkAndEditName";
}  // namespace NetKey

namespace Notification {
inline constexpr int EID_UI_BASE = 90000;
// EID_UI_BASE plus 1. The two are written out separately, so moving the base means changing this
// number as well.
inline constexpr int EID_UI_LANGUAGE = 90001;
// A text name, separate from the integer EID_UI_LANGUAGE; the two types cannot stand in for each
// other.
inline constexpr std::string_view LANGUAGE = "Language";
inline constexpr std::string_view ORIENTATION = "Orientation";
}  // namespace Notification

// Setting keys of the player's saved state.
namespace Player {
// Saved values are found by these texts. Changing one after players have saved leaves the old
// value under the old key, and a read with the new key does not find it.
inline constexpr std::string_view DataVersion = "DataVersion";
inline constexpr std::string_view UserData = "UserData";
inline constexpr std::string_view DailyMissionData = "DailyMissionData";
inline constexpr std::string_view AchieveData = "AchieveData";
inline constexpr std::string_view GameData = "GameData";
inline constexpr std::string_view ShopData = "ShopData";
inline constexpr std::string_view LastPlayLevelData = "LastPlayLevelData";
// This key and OfflineTime carry a "play." prefix that the rest of the block lacks. The spelling
// differs too: needOffLine has a capital L, offlineTime a small one.
inline constexpr std::string_view NeedOffLine = "play.needOffLine";
inline constexpr std::string_view OfflineTime = "play.offlineTime";
// No prefix here, although it stands beside the two "play." keys.
inline constexpr std::string_view OffLineData = "OffLineData";
inline constexpr std::string_view EnterGameTimes = "EnterGameTimes";
inline constexpr std::string_view GamingSoundSwitch = "GamingSoundSwitch";
inline constexpr std::string_view MusicSwitch = "MusicSwitch";
inline constexpr std::string_view VibrateSwitch = "VibrateSwitch";
inline constexpr std::string_view RockerSwitch = "RockerSwitch";
inline constexpr std::string_view CameraCoefficient = "CameraCoefficient";
inline constexpr std::string_view SoundDelay = "SoundDelay";
}  // namespace Player

}  // namespace QV::QVConstant
