#pragma once

#include <string>

#include "core/Singleton.h"

/// Screens tell it where an advertisement could go. The game shows none, so nothing of this can be seen.
class AdManager : public Singleton<AdManager> {
 public:
  /// The name of the setting that holds the ad unit.
  static constexpr auto MOVIE_REWARD_ADMOB_ID = "AD_UNIT_ID";

  AdManager();

  void loadAdmobMovieRewardAd();
  void hideNativeMovie();
  void hideAllPanelView() { hideNativeMovie(); }
  void showPanelView();
  void showNativeMovie(int /*index*/) {}
  void showIntersAd(int /*percent*/, bool /*notice*/) {}
  bool getFlg() const { return flag; }
  void setFlg(bool value) { flag = value; }

  // The events of a rewarded video.
  void prepareSuccess(const std::string& appId);
  void prepareFailure(const std::string& appId, int code);
  void startPlaying(const std::string& appId, const std::string& network);
  void finishedPlaying(const std::string& appId);
  void failedPlaying(const std::string& appId);
  void adClose(const std::string& appId);

 private:
  bool flag = false;
};
