// Runs the game inside a Java machine, on the headless platform but with the real Java host.
#include <jni.h>

#include <sstream>

#include "app/AppDelegate.h"
#include "core/DataManager.h"
#include "core/NativeLauncher.h"
#include "core/Play.h"
#include "core/Records.h"
#include "core/SceneManager.h"
#include "engine/Engine.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/jni/JniHost.h"

namespace {

// Members are built from top to bottom and destroyed in reverse. The engine's initialiser calls
// services(), which reads both machine and host, so those two must stay declared before it; the
// app goes away first, while the engine still stands.
struct Game {
  explicit Game(const std::string& resources)
      : machine({.resourceDirectory = resources, .language = engine::Language::Japanese}), engine(services()) {}

  // Takes five services from the headless machine and puts the Java host in the last place instead
  // of the machine's own.
  engine::Platform services() {
    const engine::Platform own = machine.services();
    return {own.device, own.fileSystem, own.graphics, own.audio, own.network, host};
  }

  platform::HeadlessPlatform machine;
  platform::JniHost host;
  engine::Engine engine;
  AppDelegate app;
};

std::unique_ptr<Game> game;

}  // namespace

extern "C" {

// Starts a new game and returns with its scene already running, so the Java side can call the
// other functions straight afterwards.
JNIEXPORT void Java_com_veruvovoza_game_BridgeTest_launch(JNIEnv* env, jclass, jstring resources) {
  const char* folder = env->GetStringUTFChars(resources, nullptr);
  game = std::make_unique<Game>(folder);
  env->ReleaseStringUTFChars(resources, folder);
  game->app.launch();
  platform::JniHost::connect(&game->app.nativeMethods());
  // Both conditions are completed before the scene runs, so it starts on progress that already has
  // them.
  complete(ConditionType::TutorialDone);
  complete(ConditionType::GroveOpeningSeen);
  engine::stage().runScene(SceneManager::getInstance().scene(SceneType::GAME));
  // The steps run here, on the calling thread, because nothing else drives the engine.
  for (int step = 0; step < 200; ++step) game->engine.step();
}

JNIEXPORT void Java_com_veruvovoza_game_BridgeTest_callOut(JNIEnv*, jclass) {
  // The address and the push text hold characters outside ASCII, and the key emoji lies outside
  // the Basic Multilingual Plane, which JNI's modified UTF-8 writes differently from standard
  // UTF-8.
  NativeLauncher::jumpUrl("https://example.test/竹");
  NativeLauncher::showReviewAlart();
  NativeLauncher::createView(1);
  NativeLauncher::push(10, "鍵を探そう🔑", 0);
  NativeLauncher::cancel();
  NativeLauncher::vibration();
  // The same call is made before and after the setting is turned off, so the two can be told
  // apart.
  DataManager::getInstance().saveVibFlg(false);
  NativeLauncher::vibration();
  NativeLauncher::setMultipleTouchEnabled(true);
  NativeLauncher::showHeaderBanner();
}

// Reads from the running game, so it belongs between launch and quit.
JNIEXPORT jbyteArray Java_com_veruvovoza_game_BridgeTest_report(JNIEnv* env, jclass) {
  std::ostringstream report;
  for (const auto& line : game->machine.logLines) report << "\nlog " << line;
  for (const auto& box : game->machine.messageBoxes) report << "\nbox " << box.title << box.message;
  report << "\ntablet " << NativeLauncher::isTablet() << "\nframeOut " << NativeLauncher::getFrameOutHeight()
         << "\nreward " << NativeLauncher::isFinishRewardedVideoAd() << "\nconsent "
         << DataManager::getInstance().isFinishPersonalized << "\nhint " << Hint::createWithId("3000").isOpen()
         << "\nwarning "
         << std::ranges::count_if(currentScene().children(), [](auto& node) { return node->find("FrameLayer.csb"); })
         << '\n';
  const std::string text = report.str();
  const auto length = static_cast<jsize>(text.size());
  // A byte array carries the text across unchanged, whereas NewStringUTF would expect modified
  // UTF-8.
  jbyteArray bytes = env->NewByteArray(length);
  env->SetByteArrayRegion(bytes, 0, length, reinterpret_cast<const jbyte*>(text.data()));
  return bytes;
}

JNIEXPORT void Java_com_veruvovoza_game_BridgeTest_quit(JNIEnv*, jclass) {
  // The connected methods belong to game->app, so the host must let go of them before the game is
  // destroyed.
  platform::JniHost::connect(nullptr);
  game.reset();
}
}
