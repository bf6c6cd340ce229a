/*
 * Checks the three Java calls of AdmobHelper against a real virtual machine and an activity class
 * that records what reaches it in a static string. The fixture hooks a bridge into the stage's
 * host, so the helper's calls go through JNI, and the tests read the string back. They also check
 * pending exceptions and count local references before and after many calls. The machine and its
 * environment are shared by all tests in the process, so state left in Java carries over.
 */
#include "platform/jni/jni_bridge.h"

#include <jvmti.h>

#include "app/admob_helper.h"
#include "support/checks.h"

namespace kenvaro::test {
namespace {

// A process gets one virtual machine. What -Xcheck:jni finds, it prints as a warning, which fails the test.
JNIEnv& startJava() {
  static JNIEnv* env = nullptr;
  if (env) return *env;
  // The options take pointers to mutable characters, so both strings are named locals that live
  // until the machine has been created.
  std::string check = "-Xcheck:jni";
  std::string classPath = "-Djava.class.path=" KENVARO_ACTIVITY_CLASSES;
  std::array<JavaVMOption, 2> options{{{check.data(), nullptr}, {classPath.data(), nullptr}}};
  JavaVMInitArgs arguments{JNI_VERSION_1_8, options.size(), options.data(), JNI_FALSE};
  JavaVM* machine = nullptr;
  if (JNI_CreateJavaVM(&machine, reinterpret_cast<void**>(&env), &arguments) != JNI_OK)
    throw std::runtime_error("no JVM");
  return *env;
}

struct RealJava : testing::Test {
  RealJava() { stage.host.javaOverride = &bridge; }

  std::string callsReceived() {
    jclass activity = env.FindClass(activityClassPath);
    auto* calls = static_cast<jstring>(
        env.GetStaticObjectField(activity, env.GetStaticFieldID(activity, "calls", "Ljava/lang/String;")));
    const char* utf8 = env.GetStringUTFChars(calls, nullptr);
    std::string text = utf8;
    env.ReleaseStringUTFChars(calls, utf8);
    return text;
  }

  // Asks the virtual machine's tool interface, which sees every root of the heap.
  int localReferences() {
    JavaVM* machine = nullptr;
    jvmtiEnv* tool = nullptr;
    env.GetJavaVM(&machine);
    machine->GetEnv(reinterpret_cast<void**>(&tool), JVMTI_VERSION_1_2);
    jvmtiCapabilities capabilities{};
    capabilities.can_tag_objects = 1;
    tool->AddCapabilities(&capabilities);

    jvmtiHeapCallbacks callbacks{};
    callbacks.heap_reference_callback = [](jvmtiHeapReferenceKind kind, const jvmtiHeapReferenceInfo*, jlong,
                                           jlong, jlong, jlong*, jlong*, jint, void* count) {
      if (kind == JVMTI_HEAP_REFERENCE_JNI_LOCAL) ++*static_cast<int*>(count);
      // Zero tells JVMTI not to go on into the object, so the walk reports the roots, local
      // references among them, and stops there.
      return 0;
    };
    int count = 0;
    tool->FollowReferences(0, nullptr, nullptr, &callbacks, &count);
    return count;
  }

  // The order matters: the bridge is built from the environment, and the stage, declared last, is
  // destroyed before the bridge its host points to.
  JNIEnv& env = startJava();
  JniBridge bridge{env};
  Stage stage;
};

TEST_F(RealJava, TheThreeCallsArriveWithTheirArguments) {
  AdmobHelper::sendEventScreen("GAME", "Phép Cộng");
  AdmobHelper::reviewApp();
  AdmobHelper::quitApp();
  ASSERT_FALSE(env.ExceptionCheck());
  EXPECT_EQ(callsReceived(), "GAME/Phép Cộng;reviewApp;quitApp;");
}

TEST_F(RealJava, NeitherCallsNorFailedLookUpsLeaveAnythingBehind) {
  const int before = localReferences();
  for (int i = 0; i < 1000; ++i) {
    AdmobHelper::sendEventScreen("ignore", "event");
    EXPECT_FALSE(bridge.findStaticMethod("no/such/Activity", "quitApp", "()V"));
    EXPECT_FALSE(bridge.findStaticMethod(activityClassPath, "noSuchMethod", "()V"));
    EXPECT_FALSE(bridge.findStaticMethod(activityClassPath, "quitApp", "(I)V"));
    ASSERT_FALSE(env.ExceptionCheck());
  }
  EXPECT_EQ(localReferences(), before);

  // Makes one local reference on purpose, since a count that never changed would also pass the
  // check above.
  bridge.makeString("kept");
  EXPECT_EQ(localReferences(), before + 1) << "the count is blind";
}

TEST_F(RealJava, AnExceptionFromTheActivityIsLeftForJava) {
  AdmobHelper::sendEventScreen("throw", "oops");
  AdmobHelper::quitApp();
  EXPECT_TRUE(env.ExceptionCheck());
  // Later tests use the same environment and would otherwise start with this exception pending.
  env.ExceptionClear();
}

}  // namespace
}  // namespace kenvaro::test
