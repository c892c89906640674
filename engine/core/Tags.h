#pragma once
// Object tags the application defines. "Untagged" and "MainCamera" always exist; the application
// registers its own at start-up (they survive Engine::Reset). Templates may only name defined tags,
// and comparing with an undefined tag logs an error once per name (a misspelt tag never matches).
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class Tags {
public:
    static constexpr std::string_view Untagged = "Untagged";
    static constexpr std::string_view MainCamera = "MainCamera";

    // Defines tag (non-empty); defining it again does nothing.
    static void Register(std::string_view tag);
    static bool IsRegistered(std::string_view tag);
    // Forgets every tag but the built-in ones.
    static void ClearRegistered();
    static std::vector<std::string> All();
};

}  // namespace eng
