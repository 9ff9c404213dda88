// The game's vocabulary: camera default, entity groups, sorting orders, sprite, clip, tag and layer names,
// advertisement placements, setting keys, stamps, notification channels and messages, analytics names.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/math/Vector3.h"
#include "framework/core/QVEnums.h"

namespace QV::Main {

// Gathers the fixed names and numbers that different parts of the game must agree on, grouped into
// nested structs by the system that uses them. Almost all are compile-time constants: the string
// views point at literals, so they need no allocation, stay valid for the whole run and can be
// used in other static initialisers. Only the chat link is changeable state, and the names that
// depend on a game, mode or number come from functions. What counts outside the code is the text,
// not the identifier, and the two often differ.
struct Constant {
    // The default main-camera position.
    static constexpr engine::Vector3 DftCamPos{0.0f, 0.0f, -8.0f};
    // The chat server's invite link: configuration (the custom text "DCLink", or set by code); empty without.
    static const std::string& DCLink();
    // Replaces the link for the whole process. DCLink returns a reference to the same string, so a
    // caller that kept that reference sees the new text too.
    static void SetDCLink(std::string link);

    // Identifier and text are equal in this group. A group is found by its text, so "UI" keeps
    // both capitals.
    struct EntityGroupKey {
        static constexpr std::string_view Game = "Game";
        static constexpr std::string_view Effect = "Effect";
        static constexpr std::string_view UI = "UI";
        static constexpr std::string_view Shop = "Shop";
        static constexpr std::string_view Party = "Party";
    };

    // Sorting orders of some game sprites.
    struct Order {
        // From low to high the values run Car 30, BigHammer 50, Hammer 80, Board 90, Box 100. What
        // matters is their ranking: a new value for one of them must keep its place between its
        // neighbours, or the sprites overlap differently.
        static constexpr int Board = 90;
        static constexpr int BigHammer = 50;
        static constexpr int Hammer = 80;
        static constexpr int Box = 100;
        static constexpr int Car = 30;
    };

    // Per-seat body-part sprites of the shared actor in the atlas "Common_InGame", by seat colour.
    struct Player {
        // The three arrays run in parallel, in the suffix order b, r, g, y, so one seat index
        // picks a matching set: index 2 gives "head_g", "body_g" and "hand_g". The index must be 0
        // to 3, as operator[] does not check it, and a reordering has to be made in all three.
        static constexpr std::array<std::string_view, 4> headsPaths{"head_b", "head_r", "head_g", "head_y"};
        static constexpr std::array<std::string_view, 4> bodysPaths{"body_b", "body_r", "body_g", "body_y"};
        static constexpr std::array<std::string_view, 4> handsPaths{"hand_b", "hand_r", "hand_g", "hand_y"};
    };

    // Run and Jump exist both plain and with the "_hand" ending, while Hold exists only with it. A
    // "_hand" text therefore cannot be derived for every clip, nor a plain one for each "_hand"
    // clip.
    struct AnimName {
        static constexpr std::string_view Run = "run";
        static constexpr std::string_view Stop = "stop";
        static constexpr std::string_view Death = "death";
        static constexpr std::string_view Reborn = "reborn";
        static constexpr std::string_view Jump = "jump";
        static constexpr std::string_view Run_Hand = "run_hand";
        static constexpr std::string_view Hold_Hand = "hold_hand";
        static constexpr std::string_view Jump_Hand = "jump_hand";
        // This text and "Broken" start with a capital, unlike "run" or "open", so a clip name
        // typed by hand can easily miss by its case alone.
        static constexpr std::string_view Standby = "Standby";
        static constexpr std::string_view open = "open";
        static constexpr std::string_view Broken = "Broken";
    };

    // Game-server command names.
    struct NetKey {
        static constexpr std::string_view Login = "player-login";
        // The command sent is "hotter", not the identifier; the text is the part that the server
        // has to recognise.
        static constexpr std::string_view Hotfix = "hotter";
    };

    // These are keys, not values: the code that stores the scene id or the mode and the code that
    // reads it back must use the same constant.
    struct ProcedureData {
        static constexpr std::string_view NextSceneId = "NextSceneId";
        static constexpr std::string_view GameMode = "GameMode";
    };

    // Engine tags of the games' contact tests; several names share one tag.
    struct Tag {
        static constexpr std::string_view Untagged = "Untagged";
        // Player and PlayerSpeaceWar hold the same text, so a contact test with either one matches
        // objects meant for both.
        static constexpr std::string_view Player = "Player";
        static constexpr std::string_view PlayerSpeaceWar = "Player";
        // Chicken, Fruit, Ball and Box all stand for the tag "Ball". A test for Fruit is therefore
        // also true for a Box, and a game that holds several of them needs something besides the
        // tag to tell them apart.
        static constexpr std::string_view Chicken = "Ball";
        static constexpr std::string_view Fruit = "Ball";
        static constexpr std::string_view Ball = "Ball";
        static constexpr std::string_view Box = "Ball";
        // Six names share "Door": Cage, EnemyBullet, Fist, Door, Hammer and RaceCP. In a chain of
        // comparisons only the first of them can ever be reached, so two of these names should not
        // be used as separate branches.
        static constexpr std::string_view Cage = "Door";
        static constexpr std::string_view EnemyBullet = "Door";
        static constexpr std::string_view Fist = "Door";
        static constexpr std::string_view Door = "Door";
        static constexpr std::string_view Hammer = "Door";
        static constexpr std::string_view RaceCP = "Door";
        static constexpr std::string_view Wall = "Wall";
        // TP shares its tag with Wall, so code that treats walls in one way meets TP objects in
        // the same branch unless it checks something else first.
        static constexpr std::string_view TP = "Wall";
        // RedBall does not carry the tag "Ball" but "Pao", together with SenceDeathLaser; a test
        // for Ball misses it.
        static constexpr std::string_view RedBall = "Pao";
        static constexpr std::string_view SenceDeathLaser = "Pao";
        // Bullet has a tag of its own, while EnemyBullet is one of the "Door" names, so a test for
        // one does not match the other.
        static constexpr std::string_view Bullet = "IcePlayer";
        // EnemySpeaceWar, Spike and Item share "Knife", and Enemy further down has its own tag. A
        // test for Enemy does not find EnemySpeaceWar objects.
        static constexpr std::string_view EnemySpeaceWar = "Knife";
        static constexpr std::string_view Spike = "Knife";
        static constexpr std::string_view Item = "Knife";
        static constexpr std::string_view Co_opLaser = "Disk";
        static constexpr std::string_view Enemy = "Enemy";
        static constexpr std::string_view SpeedUpPad = "Weapon";
        // The two bridge names have different tags and also different layers ("Wall" and
        // "ThroughWall" in Layer), so either one tells them apart.
        static constexpr std::string_view BridgeUp = "PlayerC";
        static constexpr std::string_view BridgeDown = "PlayerD";
    };

    // Engine layer names.
    struct Layer {
        static constexpr std::string_view Default = "Default";
        // Player and Car are both on the layer "Table", so a layer mask made for one includes the
        // other. The tag Player has a different text, so the constants of Tag and Layer cannot
        // stand in for each other.
        static constexpr std::string_view Player = "Table";
        static constexpr std::string_view Car = "Table";
        static constexpr std::string_view Cage = "TTHole";
        // The constant Wall names the layer "blade1", shared with Tank. The layer that is really
        // called "Wall" is reached through Wall2 or BridgeUp. Check the text before using either
        // in a mask.
        static constexpr std::string_view Wall = "blade1";
        static constexpr std::string_view Tank = "blade1";
        static constexpr std::string_view Wall2 = "Wall";
        static constexpr std::string_view BridgeUp = "Wall";
        // Hammer and Cage have layers of their own here although they share the tag "Door", so the
        // layer separates them where the tag cannot.
        static constexpr std::string_view Hammer = "IceBall";
        static constexpr std::string_view BridgeDown = "ThroughWall";
    };

    // Advertisement placements: banners "ba_", natives "nt_"/"na_", rewarded "sp_", interstitials "cp_".
    struct ADConstant {
        // The number counts within one kind and says nothing about the screen: the pause banner is
        // 005 both as "ba_" and as "na_", but the end banner is "ba_004" and its native form
        // "na_006".
        static constexpr std::string_view GameBanner = "ba_001";
        static constexpr std::string_view SelectGameBanner = "ba_002";
        static constexpr std::string_view SelectPlayerBanner = "ba_003";
        static constexpr std::string_view EndBanner = "ba_004";
        static constexpr std::string_view PauseBanner = "ba_005";
        static constexpr std::string_view GameGuideBanner = "ba_006";
        static constexpr std::string_view PartyGameBanner = "ba_007";
        // The home and player-selection screens each have two native placements: "nt_001" and
        // "nt_002" here, "na_002" and "na_004" in the names ending in NativeBanner. The short and
        // the long identifier are not interchangeable.
        static constexpr std::string_view HomeNA = "nt_001";
        static constexpr std::string_view SelectPlayerNA = "nt_002";
        static constexpr std::string_view SettingNativeBanner = "na_001";
        static constexpr std::string_view HomeNativeBanner = "na_002";
        static constexpr std::string_view SelectGameNativeBanner = "na_003";
        static constexpr std::string_view SelectPlayerNativeBanner = "na_004";
        static constexpr std::string_view PauseNativeBanner = "na_005";
        static constexpr std::string_view EndNativeBanner = "na_006";
        static constexpr std::string_view SignNativeBanner = "na_007";
        static constexpr std::string_view TurnNativeBanner = "na_008";
        static constexpr std::string_view GetGoldNativeBanner = "na_009";
        static constexpr std::string_view ShopNativeBanner = "na_010";
        // The numbering goes from 010 to 012, and the interstitials go from 006 to 008. An id must
        // be taken from its constant, not counted up from the one before.
        static constexpr std::string_view SkinTryNativeBanner = "na_012";
        // GetGold and SkinTry are the rewarded placements; the identifiers with NativeBanner added
        // are native ones for the same names. Mixing them up asks for another kind of
        // advertisement.
        static constexpr std::string_view GetGold = "sp_001";
        static constexpr std::string_view SkinTry = "sp_002";
        static constexpr std::string_view SpaceRevive = "sp_003";
        static constexpr std::string_view SpaceRemoveAd = "sp_004";
        // Leaving for home and playing again have separate placements, and so do the end and the
        // pause form, which makes four ids for these two choices.
        static constexpr std::string_view EndBackHome = "cp_001";
        static constexpr std::string_view EndAagin = "cp_002";
        static constexpr std::string_view PauseBackHome = "cp_003";
        static constexpr std::string_view PauseAgain = "cp_004";
        static constexpr std::string_view HomeIdle = "cp_005";
        static constexpr std::string_view EndFormRandom = "cp_006";
        static constexpr std::string_view NextGame = "cp_008";
        static constexpr std::string_view PartyMiniGameOver = "cp_009";
        static constexpr std::string_view SpaceWarIN = "cp_010";
    };

    struct Setting {
        // The text is what a value is saved under. If it is changed, a value saved under the
        // former text is no longer found.
        static constexpr std::string_view Language = "Setting.LanguageNew";
        // Formats with the sound group name inserted.
        static constexpr std::string_view SoundGroupMuted = "Setting.{0}Muted";
        // With the group "Music" this gives "Setting.MusicVolume", the same key as MusicVolume
        // below, and the muted pattern gives "Setting.MusicMuted". The patterns and the ready-made
        // keys for Music and Sound must therefore change together, or one setting ends up under
        // two keys.
        static constexpr std::string_view SoundGroupVolume = "Setting.{0}Volume";
        static constexpr std::string_view MusicMuted = "Setting.MusicMuted";
        static constexpr std::string_view SoundMuted = "Setting.SoundMuted";
        static constexpr std::string_view MusicVolume = "Setting.MusicVolume";
        static constexpr std::string_view SoundVolume = "Setting.SoundVolume";
        static constexpr std::string_view QualityLevel = "Setting.QualityLevel";
        // This key and IsIphoneX have no "Setting." prefix, so code that picks out settings by
        // that prefix passes them over.
        static constexpr std::string_view Vibrate = "Vibrate";
        static constexpr std::string_view IsIphoneX = "IsIphoneX";
        // Keys of the key-value store.
        static constexpr std::string_view MaximumFPS = "MaximumFPS";
        // The prefix is not uniform in this group: MaximumFPS and IsFirstPlay stand bare, and the
        // four keys after them begin with "play.".
        static constexpr std::string_view IsFirstPlay = "IsFirstPlay";
        // The name speaks of one day, but the key holds no date, so the same entry is used every
        // day and the code that counts has to reset it.
        static constexpr std::string_view PlayGameNumOneDay = "play.playGameNumOneDay";
        static constexpr std::string_view ShowRewardAdsOneDay = "play.showRewardAdsOneDay";
        static constexpr std::string_view ShowInsertAdsOneDay = "play.showInsertAdsOneDay";
        static constexpr std::string_view HaveRecordSecondLogin = "play.haveRecordSecondLogin";
    };

    // The fixed names cannot clash with a built one, because every built name begins with "start_"
    // and none of these does.
    struct TimeStamp {
        static constexpr std::string_view PartyGameTime = "PartyGameTime";
        static constexpr std::string_view EnterHomeForm = "enter_home_form";
        static constexpr std::string_view EnterAdsUnlockForm = "enter_Ads_unlock_form";
        // "start_{game name}_{player mode}": where a game's start time in that mode is stored.
        static std::string StartGameTimeStamp(QVGameType game, int playerMode);
    };

    // Channels and message names of the notification hub; a push carries at most one boxed value.
    struct Notification {
        // The four channels are consecutive numbers, each with its own meaning. A message is
        // identified by channel and name together, so a sender has to use the channel its receiver
        // listens on.
        static constexpr int EID_PRO_MENU = 10000;
        static constexpr int EID_PRO_MAIN = 10001;
        static constexpr int EID_PRO_GAME = 10002;
        static constexpr int EID_PRO_Chess = 10003;

        // The game frame.
        static constexpr std::string_view STARTGAME = "StartGame";
        // The text is "InitGameBeginState", so a search of logs or data for the identifier finds
        // nothing. The same holds for CLOS_PRO, whose text is "Procedure".
        static constexpr std::string_view INITGAMESTATE = "InitGameBeginState";
        static constexpr std::string_view PAUSEGAME = "PauseGame";
        static constexpr std::string_view CONTINUEGAME = "ContinueGame";
        // This text begins with a small letter, unlike "StartGame" and "PauseGame"; written by
        // hand with a capital it would be another message.
        static constexpr std::string_view RESTART = "restartGame";
        static constexpr std::string_view CLOS_PRO = "Procedure";
        static constexpr std::string_view PLAYERFINISHGAME = "PLAYERFINISHGAME";
        static constexpr std::string_view UPDATESCORE = "UpdatePlayerScore";
        // The player is part of the name in this message and the next, and there are only these
        // two, so a third or fourth seat has no counterpart.
        static constexpr std::string_view PLAYER1ADDSCROE = "PLAYER1ADDSCROE";
        static constexpr std::string_view PLAYER2ADDSCROE = "PLAYER2ADDSCROE";
        static constexpr std::string_view SELECTEDDIFFICULT = "SelectedDifficult";
        static constexpr std::string_view AD_TRYNATIVE = "AD_TRYNATIVE";
        static constexpr std::string_view LANGUAGE = "Language";

        // Single games (channel 10002).
        static constexpr std::string_view UPDATEUI = "UpdateUI";
        static constexpr std::string_view CHANGEPLAYERSTATE = "ChangePlayerState";
        static constexpr std::string_view DISABLEUI = "DisableUI";
        // Enabling and disabling the pause are two messages rather than one with a flag, so a
        // receiver has to handle both to follow the state.
        static constexpr std::string_view ENABLEPAUSE = "EnablePause";
        static constexpr std::string_view DISABLEPAUSE = "DisablePause";
        static constexpr std::string_view UPDATETIMER = "UPDATETIMER";
        static constexpr std::string_view STARTROLL = "StartRoll";
        static constexpr std::string_view UPDATATICKET = "UpdataTicket";
        static constexpr std::string_view HIDEJOYSTICK = "HIDEJOYSTICK";
        static constexpr std::string_view HIDEALLJOYSTICK = "HIDEALLJOYSTICK";
        static constexpr std::string_view INITPLAYERCTRL = "InitPlayerCtrl";
        // GAMEOVER and ExitGAME are separate messages with separate texts; handling one does not
        // cover the other.
        static constexpr std::string_view GAMEOVER = "GameOver";
        static constexpr std::string_view ExitGAME = "ExitGame";
        // The ending "_SW" keeps this group apart from the general messages on the same channel:
        // "GAMEOVER_SW" is not "GameOver", and a handler for one does not see the other.
        static constexpr std::string_view UPDATEHP_SW = "UPDATEHP_SW";
        static constexpr std::string_view UPDATEWPLV_SW = "UPDATEWPLV_SW";
        static constexpr std::string_view SHOWHPITEM_SW = "SHOWHPITEM_SW";
        static constexpr std::string_view REVIVE_SW = "REVIVE_SW";
        static constexpr std::string_view REVIVEUI_SW = "REVIVEUI_SW";
        static constexpr std::string_view GAMEOVER_SW = "GAMEOVER_SW";
        // Three close names differ in text and are three messages: REVIVE_SW, REVIVEUI_SW and
        // ACTIVE_REVIVEUI_SW. ACTIVE_ADREVIVEUI_SW is a fourth.
        static constexpr std::string_view ACTIVE_REVIVEUI_SW = "ACTIVE_REVIVEUI_SW";
        static constexpr std::string_view ACTIVE_ADITEMESUI_SW = "ACTIVE_ADITEMESUI_SW";
        static constexpr std::string_view ACTIVE_ADREVIVEUI_SW = "ACTIVE_ADREVIVEUI_SW";
        static constexpr std::string_view ADWPITEM_SW = "ADWPITEM_SW";
        // The party board game (channel 10003).
        static constexpr std::string_view ChessPartySetOrder = "ChessPartySetOrder";
        static constexpr std::string_view ChessPartyStartRound = "ChessPartyStartRound";
        static constexpr std::string_view ChessPartyStartMiniGame = "ChessPartyStartMiniGame";
        static constexpr std::string_view ChessPartyPlayerOneStep = "ChessPartyPlayerOneStep";
        static constexpr std::string_view ChessPartyMiniGameOver = "ChessPartyMiniGameOver";
        static constexpr std::string_view ChessPartyPlayerWin = "ChessPartyPlayerWin";
        static constexpr std::string_view ChessPartyReStart = "ChessPartyReStart";
        // The PrizeCup messages share channel 10003 with the ChessParty ones, and only the prefix
        // of the name separates the two groups.
        static constexpr std::string_view PrizeCupAddStepStar = "PrizeCupAddStepStar";
        static constexpr std::string_view PrizeCupItemAddStar = "PrizeCupItemAddStar";
        static constexpr std::string_view PrizeCupAddAllStars = "PrizeCupAddAllStars";
        static constexpr std::string_view PrizeCupUsingItem = "PrizeCupUsingItem";
        static constexpr std::string_view PrizeCupActTurtleUI = "PrizeCupActTurtleUI";
        // Declared names that nothing pushes or handles.
        static constexpr std::string_view CloseView = "CloseView";
        static constexpr std::string_view ContinueLoading = "ContinueLoading";
        static constexpr std::string_view LoadingFinish = "LoadingFinish";
        static constexpr std::string_view RefreshGold = "RefreshGold";
        static constexpr std::string_view RefreshDiamond = "RefreshDiamond";
        static constexpr std::string_view RefreshPower = "RefreshPower";
        static constexpr std::string_view RefreshExperience = "RefreshExperience";
        static constexpr std::string_view RefreshSpeed = "RefreshSpeed";
        static constexpr std::string_view RefreshChapter = "RefreshChapter";
        static constexpr std::string_view RefreshWave = "RefreshWave";
        static constexpr std::string_view RefreshScore = "RefreshScore";
        static constexpr std::string_view RefreshAchieveProcess = "RefreshAchieveProcess";
        static constexpr std::string_view RefreshAchieveComplete = "RefreshAchieveComplete";
        static constexpr std::string_view RefreshAchieveGet = "RefreshAchieveGet";
        static constexpr std::string_view RefreshChallenge = "RefreshChallenge";
        static constexpr std::string_view RefreshMission = "RefreshMission";
        static constexpr std::string_view ShowInterstitial = "ShowInterstitial";
        static constexpr std::string_view Show = "Show";
        static constexpr std::string_view Hide = "Hide";
        static constexpr std::string_view ColliderEnable = "ColliderEnable";
        static constexpr std::string_view ColliderDisable = "ColliderDisable";
        static constexpr std::string_view Att = "Att";
        static constexpr std::string_view AddBullet = "AddBullet";
        static constexpr std::string_view NextCross = "NextCross";
        static constexpr std::string_view ShowLayer = "ShowLayer";
        static constexpr std::string_view TaskSwitch = "TaskSwitch";
        static constexpr std::string_view ClapAIInteraction = "ClapAIInteraction";
        static constexpr std::string_view ChangeKnifeDot = "ChangeKnifeDot";
        static constexpr std::string_view ChangeTournamentGame = "ChangeTournamentGame";
        static constexpr std::string_view UpdateSlider = "UpdateSlider";
        static constexpr std::string_view UPDATEHP = "UPDATEHP";
        static constexpr std::string_view ChessPartyInit = "ChessPartyInit";
        static constexpr std::string_view ChessPartyStart = "ChessPartyStart";
        static constexpr std::string_view ChessPartyPause = "ChessPartyPause";
        static constexpr std::string_view ChessPartyPlayerStartMove = "ChessPartyPlayerStartMove";
        static constexpr int EventId_ResultLayer = 1000;
        static constexpr int EventId_Loading = 1001;
        static constexpr int EventId_OnPause = 1002;
        static constexpr int EventId_Home = 2000;
        static constexpr int EventId_Challenge = 2001;
        static constexpr int EventId_Dancing = 3000;
        static constexpr int EventId_DancingLoading = 3001;
        static constexpr int EventId_CurrencyNode = 4000;
        static constexpr int EventId_Achieve = 5000;
        static constexpr int EventId_Mission = 5001;
    };

    // Analytics event names; "COINBUY" marks the click on a rewarded coin multiplier, "COINREWARD" the reward.
    struct Statistics {
        static constexpr std::string_view LoadingComplete = "loading_complete";
        // The "first" names are plain texts without any memory, so sending such an event only once
        // is up to the code that sends it.
        static constexpr std::string_view FirstOpen = "first_open";
        // The steps are 3, 5 and 10 seconds and then every ten up to 60. Each has its own constant
        // and no builder exists, so another step needs a new line.
        static constexpr std::string_view FirstGame3s = "first_game_3s";
        static constexpr std::string_view FirstGame5s = "first_game_5s";
        static constexpr std::string_view FirstGame10s = "first_game_10s";
        static constexpr std::string_view FirstGame20s = "first_game_20s";
        static constexpr std::string_view FirstGame30s = "first_game_30s";
        static constexpr std::string_view FirstGame40s = "first_game_40s";
        static constexpr std::string_view FirstGame50s = "first_game_50s";
        static constexpr std::string_view FirstGame60s = "first_game_60s";
        static constexpr std::string_view FirstGameOpen = "first_game_open";
        static constexpr std::string_view FirstGameRun = "first_game_run";
        static constexpr std::string_view FirstGameEnd = "first_game_end";
        // The prefix "play_open_" is also used by the PlayerNum and PlayGameRunTime builders. The
        // ending "_click" keeps these two events distinct from "play_open_2" or a name ending in
        // "_run".
        static constexpr std::string_view play_open_COINBUY_click = "play_open_COINBUY_click";
        static constexpr std::string_view play_open_COINREWARD_click = "play_open_COINREWARD_click";
        // The bare "main_open" is an event of its own; the builders add a game and "_click" or
        // "_show" to the same beginning.
        static constexpr std::string_view MainOpen = "main_open";
        static constexpr std::string_view Quick_Play_show = "Quick_Play_show";
        static constexpr std::string_view Main_Open_game_show = "Main_Open_game_show";
        // This has the same shape as the result of MainOpenClick, so the name of a game must never
        // be "setting", or the two events would merge.
        static constexpr std::string_view MainOpenSettingClick = "main_open_setting_click";
        // Some texts begin with "Main_Open" and others with "main_open". As strings they differ,
        // so a filter on one form misses the other.
        static constexpr std::string_view MainOpenTournamentClick = "Main_Open_TOURNAMENT_click";
        static constexpr std::string_view SettingShow = "setting_show";
        static constexpr std::string_view MainOpenShopShow = "Main_Open_SHOP_show";
        static constexpr std::string_view MainOpenSHOPBUYShow = "Main_Open_SHOPBUY_show";
        static constexpr std::string_view MainOpenCOINBUYShow = "Main_Open_COINBUY_show";
        static constexpr std::string_view MainOpenCOINREWARDShow = "Main_Open_COINREWARD_show";
        static constexpr std::string_view MainOpenSHOPBUYREWARDShow = "Main_Open_SHOPBUYREWARD_show";
        static constexpr std::string_view MainOpenSHOPUSEShow = "Main_Open_SHOPUSE_show";
        // This constant and the next hold the same text, so either one sends the same event and
        // the counts cannot be separated.
        static constexpr std::string_view MainOpenCOINBUYSignShow = "Main_Open_COINBUY_sign_show";
        static constexpr std::string_view MainOpenCOINBUYsignshow = "Main_Open_COINBUY_sign_show";
        static constexpr std::string_view MainOpenConfirmBuy = "Main_Open_Confirm_Buy";
        static constexpr std::string_view ExitShop = "Exit_Shop";
        static constexpr std::string_view GAME_SPACEWAR_SHOP_SHOW = "GAME_SPACEWAR_SHOP_SHOW";
        static constexpr std::string_view HomeIdleInsertAd = "main_int_show";
        static constexpr std::string_view LeveAppInsertAd = "leve_int_show  ";
        static constexpr std::string_view GameLeveInsertAd = "game_leve_int_show";
        static constexpr std::string_view D2Retention = "d2_retention";
        // The plain click has no number; the five after it spell theirs out as words, one to five,
        // so the name cannot be formed by inserting a digit.
        static constexpr std::string_view MainOpensignclick = "Main_Open_sign_click";
        static constexpr std::string_view MainOpensignoneclick = "Main_Open_sign_one_click";
        static constexpr std::string_view MainOpensigntwoclick = "Main_Open_sign_two_click";
        static constexpr std::string_view MainOpensignthreeclick = "Main_Open_sign_three_click";
        static constexpr std::string_view MainOpensignfourclick = "Main_Open_sign_four_click";
        static constexpr std::string_view MainOpensignfiveclick = "Main_Open_sign_five_click";
        static constexpr std::string_view MainOpenCOINREWARDsignshow = "Main_Open_COINREWARD_sign_show";
        static constexpr std::string_view GAME_SPACEWAR_UP_SHOW = "GAME_SPACEWAR_UP_SHOW";
        static constexpr std::string_view GAME_SPACEWAR_UP_GET = "GAME_SPACEWAR_UP_GET";
        static constexpr std::string_view GAME_SPACEWAR_UP_NO = "GAME_SPACEWAR_UP_NO";
        static constexpr std::string_view GAME_SPACEWAR_UP_SUCCES = "GAME_SPACEWAR_UP_SUCCES";
        static constexpr std::string_view GAME_SPACEWAR_R_SHOW = "GAME_SPACEWAR_R_SHOW";
        static constexpr std::string_view GAME_SPACEWAR_R_GO = "GAME_SPACEWAR_R_GO";
        static constexpr std::string_view GAME_SPACEWAR_R_SUCCESS = "GAME_SPACEWAR_R_SUCCESS";
        static constexpr std::string_view MainOpenRotarytableclick = "Main_Open_Rotarytable_click";
        static constexpr std::string_view MainOpenCOINBUYRotarytableshow = "Main_Open_COINBUY_Rotarytable_show";
        static constexpr std::string_view MainOpenCOINREWARDRotarytableshow = "Main_Open_COINREWARD_Rotarytable_show";
        // AdventureClickPlayerNum extends this text with a count: for 3 players it gives
        // "Adventure_click_3". A filter on the beginning of the name counts both.
        static constexpr std::string_view Adventure_click = "Adventure_click";
        static constexpr std::string_view Adventure_change_show = "Adventure_change_show";
        static constexpr std::string_view Adventure_ai_show = "Adventure_ai_show";
        static constexpr std::string_view Adventure_ai_click_yes = "Adventure_ai_click_yes";
        static constexpr std::string_view Adventure_ai_click_no = "Adventure_ai_click_no";
        static constexpr std::string_view Adventure_game_show = "Adventure_game_show";
        // The four "Adventure_first_" names are separate from Adventure_run and Adventure_end, so
        // sending one of them does not stand in for the general event.
        static constexpr std::string_view Adventure_first_new = "Adventure_first_new";
        static constexpr std::string_view Adventure_first_dice = "Adventure_first_dice";
        static constexpr std::string_view Adventure_first_game = "Adventure_first_game";
        static constexpr std::string_view Adventure_first_gameend = "Adventure_first_gameend";
        static constexpr std::string_view Adventure_run = "Adventure_run";
        static constexpr std::string_view Adventure_end = "Adventure_end";
        static constexpr std::string_view Main_Open_RATE_show = "Main_Open_RATE_show";
        static constexpr std::string_view Main_Open_suggest_click = "Main_Open_suggest_click";
        static constexpr std::string_view Main_Open_discord_click = "Main_Open_discord_click";
        static constexpr std::string_view Main_Open_discordGO_click = "Main_Open_discordGO_click";
        static constexpr std::string_view Adventure_map_show = "Adventure_map_show";
        static constexpr std::string_view Adventure_props_use = "Adventure_props_use";
        static constexpr std::string_view Adventure_props_buy = "Adventure_props_buy";

        // Builders: a game type is inserted as its name, or its digits when it has none.
        static std::string MainOpenClick(QVGameType game);
        // Differs from MainOpenClick only in its ending, so the showing and the click of one game
        // can be set against each other.
        static std::string MainOpenShow(QVGameType game);
        // Gives "play_", the game and the mode, while PlayerNum leaves the game out and gives
        // "play_open_2" for mode 2.
        static std::string PlayerNumInGame(QVGameType game, int playerMode);
        static std::string PlayerNum(int playerMode);
        static std::string PlayAgain(QVGameType game);
        // The text says "play_random_", not "next", so look for that in the analytics data.
        static std::string PlayNext(QVGameType game);
        // Despite its name it takes no time: the result is "play_open_", the game and "_run".
        static std::string PlayGameRunTime(QVGameType game);
        static std::string PlayEnd(QVGameType game);
        // For 30 this gives "game_end_30_tf" and GameEnd gives "game_end_30". The number goes in
        // as it is, so each distinct value makes an event name of its own.
        static std::string GameEndTF(int gameTime);
        static std::string GameEnd(int gameTime);
        static std::string AdventureClickPlayerNum(int players);
        // The text begins with "Adventure_gamerun_", although the identifier speaks of quitting.
        static std::string AdventureMiniGameQuit(QVGameType game);
    };
};

}  // namespace QV::Main
