#pragma once

// Names that are reserved for assets and texts which this game does not use.

// clang-format off
namespace Constants::Common { inline constexpr char DIALOG_BOX[1]{}, DIALOG_MESSAGE[1]{}; }
namespace Constants::Font { inline constexpr char OSAKA_MONO[1]{}; }
namespace Constants::Expansions { inline constexpr char COOKIE[1]{}, RECEIPT[1]{}, RECEIPT2[1]{}, SNOW_GLOBE[1]{}; }
namespace Constants::ImageFileName { inline constexpr char VLOUME_ON_LABEL[1]{}, VLOUME_OFF_LABEL[1]{},
    VLOUME_ON_BTN[1]{}, VLOUME_OFF_BTN[1]{}, CLOSE_BTN[1]{}, BLACK[1]{}, WHITE[1]{}, TITLE_BACK[1]{}, TITLE_ZOOM[1]{},
    TITLE_CREDIT[1]{}, TITLE_LIGHTUP[1]{}, ARROW[1]{}, BALL[1]{}, MARU[1]{}, BATSU[1]{}; }
namespace Constants::TitleScene { inline constexpr char LIGHTUP[1]{}, GINGER[1]{}; }
namespace Constants::ClearScene { inline constexpr char TITLE[1]{}, FRAME[1]{}, CLOSE[1]{}, APP_STORE[1]{},
    GOOGLE_PLAY[1]{}, GINGER[1]{}, LABEL[1]{}; }
namespace Constants::CreditScene { inline constexpr char BACK[1]{}; }
namespace Constants::SplashScene { inline constexpr char SPLASH[1]{}; }
namespace Constants::MenuLayer { inline constexpr char VOLUME[1]{}, VOLUME_LABEL[1]{}, VOLUME_ON[1]{}, VOLUME_OFF[1]{},
    ART[1]{}; }
namespace Constants::ItemListLayer { inline constexpr char BORDER[1]{}; }
namespace Constants::HintViewLayer { inline constexpr char BACK_GROUND[1]{}; }
namespace Constants::TutorialLayer { inline constexpr char TAP[1]{}, MUSIC[1]{}; }
namespace Constants::BonusListLayer { inline constexpr char GULL[1]{}; }
namespace Constants::SettingLayer { inline constexpr char VOLUME_ON[1]{}, VOLUME_OFF[1]{}, LABEL[1]{}, BLACK[1]{}; }
namespace Constants::Particle { inline constexpr char SNOW[1]{}, SNOW_WINDOW[1]{}, SNOW_CURTAIN[1]{}, FIRE[1]{},
    FIRE_STONE[1]{}, MATCH[1]{}, FIREFLOWER[1]{}, STEAM[1]{}, STEAM_KETTLE[1]{}, STOVE[1]{}, NINJA_SMOKE[1]{},
    BURST[1]{}, GAUGE[1]{}, FUSE[1]{}, SMOKE[1]{}; }
namespace Constants::ChocoEggLayer { inline constexpr char NAME[1]{}, BOX[1]{}, OPEN[1]{}, CHOCO_EGG[1]{},
    CHOCOLATE[1]{}, EGG[1]{}; }
namespace Constants::PresentsLayer { inline constexpr char NAME[1]{}, BOX[1]{}, OPEN[1]{}, CAKE[1]{}, LETTER[1]{},
    MESSAGE[1]{}, TAG[1]{}, TAG_EN[1]{}; }
namespace CsvConstants::Keys::Sentence { inline constexpr char TEXT[1]{}, FILENAME[1]{}, IS_INDICATE[1]{}; }
namespace MessageConstants::FrameLayer { inline constexpr char SETUP_TWEET[1]{}, HINT_MENU[1]{}, TUTORIAL_FINISH[1]{},
    TUTORIAL_START[1]{}, REVIEW[1]{}, TITLE[1]{}, EN_HINT_MOVIE[1]{}, EN_NOT_HINT_MOVIE[1]{}, EN_NEW_GAME[1]{},
    EN_HINT_MENU[1]{}, EN_TUTORIAL_FINISH[1]{}, EN_TUTORIAL_START[1]{}, EN_REVIEW[1]{}, EN_SETUP_TWEET[1]{},
    EN_ITEM_MAX[1]{}, EN_TITLE[1]{}, EN_DISC_INSERT[1]{}, EN_GAME_1_1[1]{}, EN_GAME_1_2[1]{}, EN_GAME_1_3[1]{},
    EN_GAME_2_1[1]{}, EN_GAME_2_2[1]{}, EN_GAME_2_3[1]{}, EN_GAME_2_4[1]{}, KOR_GAME_1_1[1]{}, KOR_GAME_1_2[1]{},
    KOR_GAME_1_3[1]{}, KOR_GAME_2_1[1]{}, KOR_GAME_2_2[1]{}, KOR_GAME_2_3[1]{}, KOR_GAME_2_4[1]{}; }
namespace MessageConstants::Common { inline constexpr char UNLOCKED[1]{}, ERROR[1]{}; }
namespace MessageConstants::GameMachine { inline constexpr char ONE_MORE_PLAY[1]{}, INSERT_COIN[1]{}, POWER[1]{},
    EN_INSERT_COIN[1]{}, EN_POWER[1]{}; }
namespace CsvConstants::Keys::Hint { inline constexpr char FILENAME[1]{}; }

namespace Constants::ImageFileName { inline constexpr auto GAUGE = "powerGauge.png", GAME_TITLE_EN_1 = "title_en_1.png",
    GAME_TITLE_EN_2 = "title_en_2.png"; }
namespace Constants::TitleScene { inline constexpr auto LOAD_GAME = "load"; }
namespace Constants::MenuLayer { inline constexpr auto HELP = "help"; }
namespace MessageConstants::GameMachine { inline constexpr auto EN_PLAY_MORE = "Do you play again?"; }
namespace ObjectConstants::ObjectName { inline constexpr auto MESSAGE = "message", GAUGE = "gauge", ANIMAL = "animal",
    RING = "ring", BAR = "bar", ALART = "alart"; }
// clang-format on
