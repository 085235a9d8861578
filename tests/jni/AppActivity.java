package com.veruvovoza.game;

import java.util.ArrayList;
import java.util.List;

/** An activity that notes what it is asked to do. It lacks showReviewAlart, and its createView throws. */
public class AppActivity {
  static final List<String> calls = new ArrayList<>();

  public static native void executeCpp(String text);
  public static native void provideIncentive();
  public static native void showFrameLayer();
  public static native void stopVideo();
  public static native void showAlert(String text);
  public static native boolean isJapan();

  public static void jumpUrl(String url) { calls.add("jumpUrl " + url); }
  public static void push(String text, int delay, int id) { calls.add("push " + text + " " + delay + " " + id); }
  public static void deletePush(int id) { calls.add("deletePush " + id); }
  public static void createView(float seconds) { throw new IllegalStateException(); }
  public static void vibration(float seconds) { calls.add("vibration"); }
  public static float getFrameOutHeight() { return 200.5f; }
  public static void setMultipleTouchEnabled(boolean on) { calls.add("multiTouch " + on); }
}
