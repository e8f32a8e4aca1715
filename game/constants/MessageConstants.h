// MessageConstants: the texts of the notice and question frames. The main-language texts are simplified
// Chinese; the EN_ texts are the English ones. NEW_GAME, GINGER and ITEM_MAX are also picture keys:
// FrameLayer::setMessage replaces the text by a ready-drawn picture of the message.
// Needs: nothing.
#pragma once

namespace MessageConstants {
namespace FrameLayer {
inline constexpr const char* NOT_HINT_MOVIE = "暂无广告";
inline constexpr const char* NEW_GAME = "将失去之前的存档。\n\n是否继续?";
inline constexpr const char* GINGER = "找到藏起来的小面包吧!\n\n回到标题进行游戏!";
inline constexpr const char* ITEM_MAX = "道具栏已满";
inline constexpr const char* SAVE_FAILED = "进度未能保存。\n\n请检查存储空间。";         // a save failed
inline constexpr const char* DAMAGE_RECOVERED = "存档文件已损坏。\n\n部分进度可能回到了较早的状态。";  // a start read an older copy
inline constexpr const char* EN_NEW_GAME = "Saved game data will be deleted.\n\nIs it ok?";
inline constexpr const char* EN_GINGER = "Find the bread in the candy forest!\n\nGo back to the title, and let’s play!";
inline constexpr const char* EN_ITEM_MAX = "Item is full.";
}  // namespace FrameLayer
}  // namespace MessageConstants
