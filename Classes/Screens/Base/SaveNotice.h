// Tells the player, once a run, that the game cannot save: the first failed save of the settings, the device id, the
// last login or a store picture says so. One that fails before the first screen is up, as every save does in a folder
// that cannot be written, waits for that screen, so that the box stands over the menu and not over an empty window.
#pragma once

namespace save_notice {

inline constexpr char kTitle[] = "存储异常";
inline constexpr char kText[] = "无法保存游戏数据，请检查磁盘空间和文件夹权限！本次更改的内容将不会被保留。";

// At launch.
void Listen();
// A screen has finished coming in.
void ScreenIsUp();

}  // namespace save_notice
