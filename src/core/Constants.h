/*
 * Holds the fixed strings that the code shares with its asset files, tables and dialogs, grouped
 * by the screen or table they belong to. `AppDelegate::launch` registers the folders, and
 * `CsvData` uses `WRITTEN_BY_PLAY` to decide which tables may come from a save. The string
 * constants are plain `const char*`, so `==` between two of them compares addresses; turn one into
 * a `std::string` to compare text.
 */
#pragma once

#include <array>
#include <string>

#include "core/ReservedNames.h"

/// The names that tie the code to its assets.
namespace Constants {

namespace SearchPath {
// `AppDelegate::launch` adds these folders in this order, which lets code ask for a file by its
// bare name, such as "clear.png". Subfolders have their own lines, as "res/Items" and
// "res/Items/Images" do. The array's size is deduced from the entries, so a new line needs no
// count changed.
inline constexpr std::array LIST{
    "res",
    "res/TitleScene",
    "res/TitleScene/Images",
    "res/GameScene",
    "res/GameScene/SettingLayer",
    "res/ClearScene",
    "res/ClearScene/Images",
    "res/SplashScene",
    "res/SplashScene/Images",
    "res/GameScene/Images",
    "res/GameScene/Images/menu_icon/Buttons",
    "res/GameScene/Images/menu_icon/Labels",
    "res/GameScene/Images/number",
    "res/ObjectLayers",
    "res/ObjectLayers/Game",
    "res/ObjectLayers/Game/Images",
    "res/ObjectLayers/Images",
    "res/ObjectLayers/View0",
    "res/ObjectLayers/View0/Images",
    "res/ObjectLayers/View1",
    "res/ObjectLayers/View1/Images",
    "res/ObjectLayers/View2",
    "res/ObjectLayers/View2/Images",
    "res/ObjectLayers/View3",
    "res/ObjectLayers/View3/Images",
    "res/ObjectLayers/View4",
    "res/ObjectLayers/View4/Images",
    "res/ObjectLayers/ViewRyokan",
    "res/ObjectLayers/ViewRyokan/Images",
    "res/ObjectLayers/View5",
    "res/ObjectLayers/View5/Images",
    "res/ObjectLayers/View6",
    "res/ObjectLayers/View6/Images",
    "res/ObjectLayers/View7",
    "res/ObjectLayers/View7/Images",
    "res/ObjectLayers/View8",
    "res/ObjectLayers/View8/Images",
    "res/ObjectLayers/Tutorial",
    "res/ObjectLayers/Tutorial/Images",
    "res/ObjectLayers/TexturePiece",
    "res/ObjectLayers/Images/fusuma",
    "res/TitleScene/Images/Localize",
    "res/ClearScene/Images/Localize",
    "res/Items",
    "res/Items/Images",
    "res/Images",
    "res/Sound",
    "res/Particle",
    "res/CsvData",
};
}

namespace ImageFileName {
inline constexpr auto CLEAR = "clear.png";
inline constexpr auto AGAIN = "icon_restart.png";
}  // namespace ImageFileName

namespace TitleScene {
// Several groups, this one included, are named like a scene or layer class. Write them out as
// `Constants::TitleScene::NAME`: after `using namespace Constants`, the bare name would be
// ambiguous wherever the class is visible too.
inline constexpr auto NAME = "TitleScene.csb";
inline constexpr auto NEW_GAME = "new";
inline constexpr auto TITLE = "title";
inline constexpr auto CREDIT = "credit";
inline constexpr auto TITLE_NAME = "name";
inline constexpr auto TITLE_CHANGE = "titleChange";
inline constexpr auto FADE = "fade";
inline constexpr auto CHALLENGE = "challenge";
}  // namespace TitleScene

namespace GameScene {
inline constexpr auto NAME = "GameScene.csb";
inline constexpr auto BACK = "back";
inline constexpr auto LEFT = "left";
inline constexpr auto RIGHT = "right";
inline constexpr auto FOOTER = "footer";
inline constexpr auto HEADER = "header";
inline constexpr auto LAYER = "layer";
}  // namespace GameScene

namespace ClearScene {
inline constexpr auto NAME = "ClearScene.csb";
inline constexpr auto REVIEW = "review";
inline constexpr auto BACKGROUND = "clear_back";
inline constexpr auto SENTENCE = "sentence";
}  // namespace ClearScene

namespace CreditScene {
inline constexpr auto NAME = "CreditScene.csb";
inline constexpr auto SENTENCE = "sentence";
}  // namespace CreditScene

namespace SplashScene {
inline constexpr auto NAME = "SplashScene.csb";
}  // namespace SplashScene

namespace MenuLayer {
inline constexpr auto NAME = "MenuLayer.csb";
inline constexpr auto CLOSE = "close";
inline constexpr auto BACK = "back";
inline constexpr auto HINT = "hint";
inline constexpr auto ABOUT_AS = "aboutAs";
inline constexpr auto OTHER_APP = "otherApp";
inline constexpr auto SHARE = "share";
inline constexpr auto REVIEW = "review";
inline constexpr auto RETRY = "retry";
inline constexpr auto SETTING = "setting";
inline constexpr auto MEMO = "memo";
}  // namespace MenuLayer

namespace ItemListLayer {
inline constexpr auto NAME = "ItemListLayer.csb";
inline constexpr auto ITEMLIST = "itemList";
inline constexpr auto MENU = "menu";
inline constexpr auto IMAGE = "itemImage";
// `ITEM(3)` gives "item3"; the number is used as passed, with no padding or range check.
inline std::string ITEM(int n) {
  return "item" + std::to_string(n);
}
}  // namespace ItemListLayer

namespace HintViewLayer {
inline constexpr auto NAME = "HintViewLayer.csb";
inline constexpr auto TEXT = "hintText";
inline constexpr auto TEXTURE = "hintTexture";
inline constexpr auto CLOSE = "close";
}  // namespace HintViewLayer

namespace ItemViewLayer {
inline constexpr auto NAME = "ItemViewLayer.csb";
inline constexpr auto LAYER = "itemViewLayer";
inline constexpr auto CLOSE = "close";
}  // namespace ItemViewLayer

namespace FrameLayer {
inline constexpr auto NAME = "FrameLayer.csb";
inline constexpr auto FRAME = "frame";
inline constexpr auto TEXT = "text";
inline constexpr auto IMAGE = "image";
// Both values start with a capital, unlike the other names of this group; keep the case, as string
// comparison tells "Yes" from "yes".
inline constexpr auto YES = "Yes";
inline constexpr auto NO = "No";
}  // namespace FrameLayer

namespace TutorialLayer {
inline constexpr auto NAME = "TutorialLayer.csb";
inline constexpr auto PRESS_HOLD = "press_hold";
inline constexpr auto SWIPE = "swipe";
inline constexpr auto HINT = "hint";
inline constexpr auto MEMO = "memo";
}  // namespace TutorialLayer

namespace Particle {
inline constexpr auto STAR = "star.plist";
}  // namespace Particle

namespace BonusListLayer {
inline constexpr auto NAME = "BonusListLayer.csb";
inline constexpr auto LAYER = "layer";
inline constexpr auto LABEL = "label";
// 7 gives "number_7.png" and 12 gives "number_12.png", so the picture files need names without
// leading zeros.
inline std::string NUMBER(int n) {
  return "number_" + std::to_string(n) + ".png";
}
}  // namespace BonusListLayer

namespace GameAdLayer {
inline constexpr auto NAME = "GameAdLayer.csb";
inline constexpr auto DISPLYA = "display";
inline constexpr auto LABEL = "label";
}  // namespace GameAdLayer

namespace SettingLayer {
inline constexpr auto NAME = "SettingLayer.csb";
inline constexpr auto CLOSE = "close";
inline constexpr auto SE = "se";
inline constexpr auto BGM = "bgm";
}  // namespace SettingLayer

}  // namespace Constants

namespace CsvConstants::Keys {
// `CsvData` does not use this key to find a row: `getIndexByID` compares the first cell, so ids
// must stand in the first column whatever its header says.
inline constexpr auto ID = "id";
}  // namespace CsvConstants::Keys

namespace CsvConstants::Keys::Hint {
inline constexpr auto TEXT = "text";
inline constexpr auto CONDITION_ID = "conditionId";
inline constexpr auto CONDITION_KEY = "conditionKey";
inline constexpr auto IS_OPEN = "isOpen";
}  // namespace CsvConstants::Keys::Hint

namespace CsvConstants::Keys::Item {
inline constexpr auto IS_GET = "isGet";
inline constexpr auto IS_USE = "isUse";
}  // namespace CsvConstants::Keys::Item

namespace CsvConstants::Keys::Condition {
// The spelling has to equal the table's header letter for letter. Otherwise
// `CsvData::checkColumnNumber` finds no column, and then reads give the empty text and writes
// change nothing.
inline constexpr auto IS_COMPLATE = "isComplate";
}  // namespace CsvConstants::Keys::Condition

namespace CsvConstants::Keys::Picture {
inline constexpr auto DATA = "data";
}  // namespace CsvConstants::Keys::Picture

namespace CsvConstants::FileName {
inline constexpr auto ITEM = "Item.csv";
inline constexpr auto CONDITION = "Condition.csv";
// A pattern for `CsvData::columnsWrittenByPlay`, not a file to open. The star must stand for at
// least one character: "Hint_3_fix.csv" has 14, more than the 13 of the fixed parts, and matches,
// while "Hint__fix.csv" has just 13 and does not.
inline constexpr auto HINTS = "Hint_*_fix.csv";
inline constexpr auto PICTURES = "_*.csv";

/// The tables that play writes, by name ("*" stands for any text), and the columns it writes in them. Only these cells
/// of a save count: the rest of a saved table comes from the shipped one, and a table that is not listed here is never
/// saved or read from a save.
struct WrittenColumns {
  const char* fileName;
  // Two slots per table. An entry with one key leaves the other slot null, and
  // `columnsWrittenByPlay` skips it; a third column needs a larger size here.
  std::array<const char*, 2> keys;
};
// An entry makes `CsvData::readData` prefer a saved copy to the shipped file for the matching
// tables. A name that matches two entries gets the columns of both.
inline constexpr std::array WRITTEN_BY_PLAY{
    WrittenColumns{ITEM, {Keys::Item::IS_GET, Keys::Item::IS_USE}},
    WrittenColumns{CONDITION, {Keys::Condition::IS_COMPLATE}},
    WrittenColumns{HINTS, {Keys::Hint::IS_OPEN}},
    WrittenColumns{PICTURES, {Keys::Picture::DATA}},
};
}  // namespace CsvConstants::FileName

namespace MessageConstants::FrameLayer {
// The line breaks in these texts are real ones, whereas a table cell writes them as a backslash
// and an n for `CsvData` to convert.
inline constexpr auto NOT_HINT_MOVIE = "動画の取得に失敗しました。";
inline constexpr auto HINT_MOVIE = "短い動画を視聴してヒントを見ますか？";
inline constexpr auto NEW_GAME = "これまでのデータは失われます。\n\nよろしいですか？";
inline constexpr auto GINGER = "ジンジャーブレッドマンを探してみよう！\n\n\nタイトル画面に戻ってプレイしよう！";
// The two literals become one text; the space that ends the first keeps "with" and "mini-games"
// apart.
inline constexpr auto EN_GINGER =
    "Start the game again for access to the bonus stage!\n\nFind everything hidden in the game!\n\nGet more power with "
    "mini-games too…?";
inline constexpr auto ITEM_MAX = "アイテムがいっぱいです。";
}  // namespace MessageConstants::FrameLayer

namespace ObjectConstants::ObjectName {
// Some values repeat those of other groups, such as "back" and "close", but the constants are
// independent: a change here leaves `GameScene::BACK` as it is.
inline constexpr auto FRONT = "front";
inline constexpr auto RIGHT = "right";
inline constexpr auto BACK = "back";
inline constexpr auto LEFT = "left";
inline constexpr auto TITLE = "title";
inline constexpr auto CLEAR = "clear";
inline constexpr auto BLACK = "black";
inline constexpr auto START = "start";
inline constexpr auto LABEL = "label";
inline constexpr auto TRASH = "trash";
inline constexpr auto SHORT = "short";
inline constexpr auto LONG = "long";
inline constexpr auto CLOSE = "close";
inline constexpr auto ITEM = "item";
inline constexpr auto IMAGE = "image";
inline constexpr auto OBJ = "obj";
inline constexpr auto OK = "ok";
inline constexpr auto ICON = "icon";
inline constexpr auto WHITE = "white";
inline constexpr auto FRAME = "frame";
inline constexpr auto KEY = "key";
}  // namespace ObjectConstants::ObjectName
