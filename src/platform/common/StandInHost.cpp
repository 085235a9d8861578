/*
 * Hands out method objects for a fixed table of signatures and answers their calls in one place.
 * Calling such an object sends its name and arguments to answer, which draws on the visible frame
 * and the reward flag for queries and passes other calls to the listener.
 */
#include "platform/common/StandInHost.h"

#include <set>

#include "engine/Stage.h"

namespace platform {

class StandInHost::Method : public engine::HostMethod {
 public:
  // Keeps a reference, so the host must outlive the methods it hands out.
  Method(StandInHost& host, std::string name) : host(host), name(std::move(name)) {}

  engine::HostValue call(const std::vector<engine::HostValue>& arguments) override {
    return host.answer({name, arguments});
  }

 private:
  StandInHost& host;
  std::string name;
};

std::unique_ptr<engine::HostMethod> StandInHost::find(const std::string& className, const std::string& method,
                                                      const std::string& descriptor) {
  static const std::set<std::string> DECLARED{
      "AppActivity.jumpUrl(Ljava/lang/String;)V",
      "AppActivity.push(Ljava/lang/String;II)V",
      "AppActivity.deletePush(I)V",
      "AppActivity.createView(F)V",
      "AppActivity.vibration(F)V",
      "AppActivity.showReviewAlart()V",
      "AppActivity.getFrameOutHeight()F",
      "AppActivity.setMultipleTouchEnabled(Z)V",
      "AdManager.isTablet()Z",
      "AdManager.usePersonalizedAds()Z",
      "AdManager.hideHeaderBanner()V",
      "AdManager.hideFooterBanner()V",
      "AdManager.isFinishRewardedVideoAd()Z",
      "AdManager.setRewardedVideoAdFlg(Z)V",
  };
  // The three parts must match an entry exactly: jumpUrl with the descriptor "()V" gives null.
  if (!DECLARED.contains(className + "." + method + descriptor)) return nullptr;
  return std::make_unique<Method>(*this, method);
}

engine::HostValue StandInHost::answer(const HostCall& call) {
  // These three queries return before the listener runs, so it never hears of them, whereas
  // usePersonalizedAds is reported first and then answered.
  if (call.method == "getFrameOutHeight") return frame.frameOutHeight();
  if (call.method == "isTablet") return frame.isTablet();
  if (call.method == "isFinishRewardedVideoAd") return rewardReady;
  listener(call);
  if (call.method == "usePersonalizedAds") return false;
  // A missing argument or one that is not a bool throws here, after the listener has already been
  // told.
  if (call.method == "setRewardedVideoAdFlg") rewardReady = std::get<bool>(call.arguments.at(0));
  if (call.method == "setMultipleTouchEnabled") {
    engine::stage().setMultiTouchEnabled(std::get<bool>(call.arguments.at(0)));
  }
  return {};
}

}  // namespace platform
