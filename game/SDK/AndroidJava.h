#pragma once
// Android classes reached from the game (the maker's plug-ins). There is no Android runtime on desktop:
// every operation throws AndroidJavaError, which callers catch.
#include <functional>
#include <stdexcept>
#include <string>

namespace GM {

class AndroidJavaError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class AndroidJavaObject {
public:
    // A new object of className, made with no constructor arguments.
    explicit AndroidJavaObject(const std::string& className);
    // The current activity of the engine's Android player.
    static AndroidJavaObject CurrentActivity();
    // Calls the static method of this object's class with one object argument.
    void CallStatic(const std::string& method, const AndroidJavaObject& argument) const;
    // Calls the static method with an object and two text arguments (the share plug-in's "init").
    void CallStatic(const std::string& method, const AndroidJavaObject& argument, const std::string& text1,
                    const std::string& text2) const;
    // Calls the static method with an object and two text arguments and returns its int (the share
    // plug-in's "share").
    int CallStaticInt(const std::string& method, const AndroidJavaObject& argument, const std::string& text1,
                      const std::string& text2) const;

    // Told of every operation tried (the class and what), before it throws (tests).
    static inline std::function<void(const std::string& call)> OnCall;

    const std::string& ClassName() const { return _className; }

private:
    std::string _className;
};

}  // namespace GM
