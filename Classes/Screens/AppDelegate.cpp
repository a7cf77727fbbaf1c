/*
 * Prepares the director at launch, starts the scene flow, and halts and resumes frames and music
 * together.
 */
#include "Screens/AppDelegate.h"

#include "Engine/Audio/Audio.h"
#include "Engine/Graphics/Display.h"
#include "Engine/Scene/Director.h"
#include "Platform/SysFunc.h"
#include "Screens/Base/SaveNotice.h"
#include "Screens/Flow/CSceneFlow.h"

bool AppDelegate::OnLaunch() {
    engine::Director& director = engine::Director::Get();
    director.SetView(engine::Display::Shared());
    if (SysFunc::IsIPhone()) director.SetHighResolution(true);
    director.SetFrameSeconds(1.0 / 60);
    // Listening starts before the scene flow, so that a save failing while the first scene is made
    // is noticed.
    save_notice::Listen();
    CSceneFlow::Install();
    ISceneFlow::init();
    return true;
}

void AppDelegate::OnBackground() {
    engine::Director::Get().Pause();
    engine::audio::PauseMusic();
}

void AppDelegate::OnForeground() {
    engine::Director::Get().Resume();
    engine::audio::ResumeMusic();
}
