/*
 * Stands in for Android calls on desktop: each operation reports its name through OnCall and then
 * throws AndroidJavaError, so callers have to catch it.
 */
#include "SDK/AndroidJava.h"

namespace GM {

namespace {
// An empty OnCall is skipped, since invoking an empty std::function would throw
// std::bad_function_call instead of the expected error.
void Tried(const std::string& call) {
    if (AndroidJavaObject::OnCall) AndroidJavaObject::OnCall(call);
}
}  // namespace

AndroidJavaObject::AndroidJavaObject(const std::string& className) : _className(className) {
    // Reported before the throw, so a listener sees the attempt although no object comes into
    // being; class "a.B" is reported as "new a.B".
    Tried("new " + className);
    throw AndroidJavaError("no Android runtime: cannot create \"" + className + "\"");
}

AndroidJavaObject AndroidJavaObject::CurrentActivity() {
    Tried("currentActivity");
    throw AndroidJavaError("no Android runtime: no current activity");
}

void AndroidJavaObject::CallStatic(const std::string& method, const AndroidJavaObject&) const {
    Tried(_className + "." + method);
    throw AndroidJavaError("no Android runtime: cannot call \"" + _className + "." + method + "\"");
}

void AndroidJavaObject::CallStatic(const std::string& method, const AndroidJavaObject&, const std::string&,
                                   const std::string&) const {
    Tried(_className + "." + method);
    throw AndroidJavaError("no Android runtime: cannot call \"" + _className + "." + method + "\"");
}

// Needs no return value, because the throw ends every call.
int AndroidJavaObject::CallStaticInt(const std::string& method, const AndroidJavaObject&, const std::string&,
                                     const std::string&) const {
    Tried(_className + "." + method);
    throw AndroidJavaError("no Android runtime: cannot call \"" + _className + "." + method + "\"");
}

}  // namespace GM
