#include "SDK/AndroidJava.h"

namespace GM {

AndroidJavaObject::AndroidJavaObject(const std::string& className) : _className(className) {
    throw AndroidJavaError("no Android runtime: cannot create \"" + className + "\"");
}

AndroidJavaObject AndroidJavaObject::CurrentActivity() {
    throw AndroidJavaError("no Android runtime: no current activity");
}

void AndroidJavaObject::CallStatic(const std::string& method, const AndroidJavaObject&) const {
    throw AndroidJavaError("no Android runtime: cannot call \"" + _className + "." + method + "\"");
}

}  // namespace GM
