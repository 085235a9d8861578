package com.veruvovoza.game;

/** An ad manager on a tablet. It lacks the reward poll's methods. */
public class AdManager {
  public static native void finishPersonalized();

  public static boolean isTablet() { return true; }
  public static boolean usePersonalizedAds() { return false; }
  public static void hideHeaderBanner() { AppActivity.calls.add("hideHeaderBanner"); }
  public static void hideFooterBanner() { AppActivity.calls.add("hideFooterBanner"); }
}
