/*
 * Passes the game's requests on to static Java methods of the activity class. Each public method
 * gives a name and a JNI descriptor to one helper, which looks the method up anew on every call.
 */
#include "app/admob_helper.h"

#include <vector>

#include "engine/engine.h"

namespace kenvaro {

const char* const activityClassPath = KENVARO_ACTIVITY_CLASS_PATH;

namespace {

// `texts` must match the descriptor in number: none for "()V", two for the one with two strings.
void callActivity(const char* name, const char* descriptor, std::initializer_list<const char*> texts = {}) {
  JavaBridge& java = engine().host().java();
  const auto method = java.findStaticMethod(activityClassPath, name, descriptor);
  if (!method) return;

  std::vector<JavaBridge::Ref> strings;
  for (const char* text : texts) strings.push_back(java.makeString(text));
  java.callStaticVoid(*method, strings);
  // Local references otherwise live until native code returns to Java, and would pile up.
  java.deleteLocalRef(method->owner);
  for (JavaBridge::Ref string : strings) java.deleteLocalRef(string);
}

}  // namespace

void AdmobHelper::quitApp() { callActivity("quitApp", "()V"); }

void AdmobHelper::reviewApp() { callActivity("reviewApp", "()V"); }

void AdmobHelper::sendEventScreen(const std::string& category, const std::string& eventName) {
  callActivity("sendEventScreen", "(Ljava/lang/String;Ljava/lang/String;)V",
               {category.c_str(), eventName.c_str()});
}

}  // namespace kenvaro
