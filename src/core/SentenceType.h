#pragma once

/// The id of a row in the message table. `SentenceManager::SentenceType` is this enum.
enum class SentenceType {
  // Message boxes.
  HintOffer = 2,
  HintUnavailable = 3,
  ItemBarFull = 4,
  BackToTitleQuestion = 8,
  BonusStage = 10,
  RestartQuestion = 13,
  TutorialOffer = 43,
  SaveFailed = 200,
  SaveRestored = 201,

  // Buttons.
  MenuTitle = 33,
  MenuSettings = 34,
  MenuRestart = 35,
  MenuHint = 36,
  MenuMemo = 38,
  Close = 42,
  Skip = 57,
  MenuWebsite = 58,

  // The tutorial panels, in order.
  TutorialLookCloser = 44,
  TutorialTurn = 45,
  TutorialLock = 46,
  TutorialCombine = 47,
  TutorialUseItem = 48,

  // The settings switches, in order.
  SettingMusic = 49,
  SettingEffects = 50,
  SettingVibration = 51,

  // The how-to-play pages, in order.
  HowToPressAndHold = 52,
  HowToSwipe = 53,
  HowToMemo = 54,
  HowToHint = 55,

  // The bonus stage: where the seven candies hide, and its opening card.
  CandyPurpleDoor = 61,
  CandyOldMan = 62,
  CandyTemple = 63,
  CandyInnDoor = 64,
  CandyBottle = 65,
  CandyFuton = 66,
  CandyHelicopter = 67,
  HowToMoveRoom = 96,

  // The panel of posters, and the credits.
  MoreGames = 202,
  CreditsMakers = 203,
  CreditsSources = 204,
  CreditsThanks = 205,

  // The score scroll.
  ScoreHeading = 78,
  PlateUnit = 94,

  // The titles of the picture-logic puzzles, by level.
  PictureLantern = 84,
  PictureTorii = 85,
  PictureFuji = 86,
  PictureWashoku = 87,
  PictureDango = 88,
  PictureDonburi = 89,
  PictureOnsen = 90,
  PictureWagasa = 91,
  PicturePanda = 92,
  PictureSakura = 93,
};
