/*
 * Carries calls both ways between the game and Java. Outward, JniHost::find looks up a static Java
 * method and wraps it in a JavaMethod, which converts the arguments, makes the call and turns a
 * Java exception into an empty value. Inward, the exported functions pass Java's calls to the
 * connected game through callGame, or straight to it where an answer is needed. Both directions
 * rest on the globals below: JNI_OnLoad must have stored the machine before find can succeed, and
 * connect sets the game.
 */
#include "platform/jni/JniHost.h"

#include <jni.h>

#include "platform/common/Overloaded.h"

namespace platform {
namespace {

JavaVM* machine = nullptr;
engine::NativeMethods* connectedGame = nullptr;
// Once set it is not cleared, so each game connected later is told as well.
bool consentFinished = false;

/// Releases every Java reference that is made while it lives.
class LocalFrame {
 public:
  // Sixteen is the number of references the frame has guaranteed room for. Frames form a stack on
  // the thread, so they must be closed in the reverse order of opening.
  explicit LocalFrame(JNIEnv& env) : env(env) { env.PushLocalFrame(16); }
  ~LocalFrame() { env.PopLocalFrame(nullptr); }
  LocalFrame(const LocalFrame&) = delete;

 private:
  JNIEnv& env;
};

// The interface's own "UTF" functions use a variant that garbles emoji, so strings cross as bytes.

jstring toJava(JNIEnv& env, const std::string& text) {
  const auto length = static_cast<jsize>(text.size());
  jbyteArray bytes = env.NewByteArray(length);
  env.SetByteArrayRegion(bytes, 0, length, reinterpret_cast<const jbyte*>(text.data()));
  jclass type = env.FindClass("java/lang/String");
  jmethodID constructor = env.GetMethodID(type, "<init>", "([BLjava/lang/String;)V");
  // Builds new String(bytes, "UTF-8"). The references made on the way are left to the enclosing
  // frame.
  return static_cast<jstring>(env.NewObject(type, constructor, bytes, env.NewStringUTF("UTF-8")));
}

std::string fromJava(JNIEnv& env, jstring text) {
  if (text == nullptr) return "";
  jmethodID getBytes = env.GetMethodID(env.GetObjectClass(text), "getBytes", "(Ljava/lang/String;)[B");
  auto* bytes = static_cast<jbyteArray>(env.CallObjectMethod(text, getBytes, env.NewStringUTF("UTF-8")));
  // After a throw there is no array to read. The exception stays pending for the caller to deal
  // with.
  if (env.ExceptionCheck()) return "";
  std::string result(env.GetArrayLength(bytes), '\0');
  env.GetByteArrayRegion(bytes, 0, static_cast<jsize>(result.size()), reinterpret_cast<jbyte*>(result.data()));
  return result;
}

bool clearException(JNIEnv& env) {
  const bool thrown = env.ExceptionCheck();
  env.ExceptionClear();
  return thrown;
}

// A static method bound to one thread's environment. It must be used and destroyed on the thread
// that made it, and its frame holds the class and every string argument until then.
class JavaMethod : public engine::HostMethod {
 public:
  // The frame is declared before the owner, so the class reference from FindClass falls inside it.
  // The last character of the descriptor gives the result type: "(I)Z" gives 'Z'.
  JavaMethod(JNIEnv& env, const std::string& classPath, const std::string& name, const std::string& descriptor)
      : env(env), frame(env), resultType(descriptor.back()), owner(env.FindClass(classPath.c_str())) {
    // A failed FindClass leaves an exception pending, and no further lookup may be made then, so
    // id stays null.
    if (owner != nullptr) id = env.GetStaticMethodID(owner, name.c_str(), descriptor.c_str());
    clearException(env);
  }

  bool exists() const { return id != nullptr; }

  engine::HostValue call(const std::vector<engine::HostValue>& arguments) override {
    std::vector<jvalue> values;
    values.reserve(arguments.size());
    for (const engine::HostValue& argument : arguments) values.push_back(convert(argument));
    const engine::HostValue result = invoke(values.data());
    // The exception is cleared before returning, since most JNI calls are not allowed while one is
    // pending.
    return clearException(env) ? engine::HostValue{} : result;
  }

 private:
  jvalue convert(const engine::HostValue& argument) {
    // Nothing is compared with the descriptor here: the caller must pass values whose number,
    // order and types match it.
    return std::visit(
        Overloaded{[](std::monostate) { return jvalue{}; }, [](bool flag) { return jvalue{.z = flag}; },
                   [](int number) { return jvalue{.i = number}; }, [](float number) { return jvalue{.f = number}; },
                   [this](const std::string& text) { return jvalue{.l = toJava(env, text)}; }},
        argument);
  }

  engine::HostValue invoke(const jvalue* values) {
    if (resultType == 'Z') return env.CallStaticBooleanMethodA(owner, id, values) == JNI_TRUE;
    if (resultType == 'F') return env.CallStaticFloatMethodA(owner, id, values);
    // Every type other than boolean and float is called as void and gives an empty value.
    env.CallStaticVoidMethodA(owner, id, values);
    return {};
  }

  JNIEnv& env;
  LocalFrame frame;
  char resultType;
  jclass owner;
  jmethodID id = nullptr;
};

/// A C++ exception must not unwind through Java's frames, so it goes on as a Java one.
template <typename Call>
void callGame(JNIEnv* env, Call call) {
  try {
    if (connectedGame != nullptr) call(*connectedGame);
  } catch (const std::exception& error) {
    // ThrowNew only marks the exception as pending. Java sees it once the native function returns.
    env->ThrowNew(env->FindClass("java/lang/IllegalStateException"), error.what());
  }
}

}  // namespace

std::unique_ptr<engine::HostMethod> JniHost::find(const std::string& className, const std::string& method,
                                                  const std::string& descriptor) {
  void* env = nullptr;
  // GetEnv succeeds only on a thread that is attached to the machine.
  if (machine == nullptr || machine->GetEnv(&env, JNI_VERSION_1_6) != JNI_OK) return nullptr;
  auto found =
      std::make_unique<JavaMethod>(*static_cast<JNIEnv*>(env), JAVA_PACKAGE_PATH + className, method, descriptor);
  // When the method is missing, the wrapper is destroyed here and its frame is closed with it.
  return found->exists() ? std::move(found) : nullptr;
}

void JniHost::connect(engine::NativeMethods* game) {
  connectedGame = game;
  // The call comes from inside connect, so the game must be ready for it by then.
  if (game != nullptr && consentFinished) game->finishPersonalized();
}

#define JOIN_NAME(package, name) Java_##package##_##name
// The extra step expands JAVA_PACKAGE_SYMBOL first; an argument next to ## is pasted unexpanded. A
// package symbol a_b and the name C_d give Java_a_b_C_d, the form by which Java finds the
// function.
#define EXPORTED_NAME(package, name) JOIN_NAME(package, name)
#define NATIVE(Result, name) extern "C" JNIEXPORT Result JNICALL EXPORTED_NAME(JAVA_PACKAGE_SYMBOL, name)

extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* loader, void* /*reserved*/) {
  machine = loader;
  return JNI_VERSION_1_6;
}

NATIVE(void, AppActivity_executeCpp)(JNIEnv* env, jclass, jstring text) {
  callGame(env, [&](auto& game) { game.executeCpp(fromJava(*env, text)); });
}

NATIVE(void, AppActivity_provideIncentive)(JNIEnv* env, jclass) {
  callGame(env, [](auto& game) { game.provideIncentive(); });
}

NATIVE(void, AppActivity_showFrameLayer)(JNIEnv* env, jclass) {
  callGame(env, [](auto& game) { game.showFrameLayer(); });
}

NATIVE(void, AppActivity_stopVideo)(JNIEnv* env, jclass) {
  callGame(env, [](auto& game) { game.stopVideo(); });
}

NATIVE(void, AppActivity_showAlert)(JNIEnv* env, jclass, jstring text) {
  callGame(env, [&](auto& game) { game.showAlert(fromJava(*env, text)); });
}

NATIVE(jboolean, AppActivity_isJapan)(JNIEnv*, jclass) {
  // Without a connected game the answer is false.
  return connectedGame != nullptr && connectedGame->isJapan() ? JNI_TRUE : JNI_FALSE;
}

NATIVE(void, AdManager_finishPersonalized)(JNIEnv* env, jclass) {
  // Set before the call, so that the news survives when no game is connected yet.
  consentFinished = true;
  callGame(env, [](auto& game) { game.finishPersonalized(); });
}

}  // namespace platform
