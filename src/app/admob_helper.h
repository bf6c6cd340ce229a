#pragma once

#include <string>

namespace kenvaro {

// The activity class of the app's Java part, as JNI names it. A build setting.
extern const char* const activityClassPath;

// Calls the static methods of the activity class. A method that can't be found is silently skipped.
class AdmobHelper {
 public:
  AdmobHelper() = delete;

  static void quitApp();
  static void reviewApp();
  static void sendEventScreen(const std::string& category, const std::string& eventName);
};

}  // namespace kenvaro
