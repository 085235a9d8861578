package com.veruvovoza.game;

import java.nio.charset.StandardCharsets;
import java.util.List;

/** Text garbled on its way across, a missing method that crashes, a native method that is not exported. */
public class BridgeTest {
  private static native void launch(String resources);
  private static native void callOut();
  private static native byte[] report();
  private static native void quit();

  private static void expect(boolean holds, String what) {
    if (!holds) throw new AssertionError(what);
  }

  public static void main(String[] arguments) {
    System.loadLibrary("veruvo_jni");
    System.loadLibrary("bridge_harness");
    AdManager.finishPersonalized();
    expect(!AppActivity.isJapan(), "no game is connected yet");
    launch(arguments[0]);

    AppActivity.calls.clear();
    callOut();
    var expected = List.of("jumpUrl https://example.test/竹", "push 鍵を探そう🔑 8 1", "deletePush 1", "vibration",
                           "multiTouch true", "hideHeaderBanner");
    expect(AppActivity.calls.equals(expected), "calls: " + AppActivity.calls);

    expect(AppActivity.isJapan(), "the device is Japanese");
    AppActivity.executeCpp("竹やぶ🎋");
    AppActivity.showAlert("お知らせ");
    AppActivity.stopVideo();
    AppActivity.provideIncentive();
    AppActivity.showFrameLayer();
    var report = new String(report(), StandardCharsets.UTF_8);
    for (var line : List.of("log 竹やぶ🎋", "box お知らせ", "tablet 1", "frameOut 200.5", "reward 0", "consent 1",
                            "hint 1", "warning 1")) {
      expect(report.contains("\n" + line + "\n"), line + " in " + report);
    }
    quit();
  }
}
