#pragma once
// The game's web pages (the user agreement, the privacy policy, the maker's other games, the players'
// community): their addresses are deployment settings, empty by default. An empty address opens nothing
// and is logged once per page and run; any address goes through eng::Application::OpenURL, which opens
// only http and https addresses, without a shell.
#include <string>

namespace GM {

struct WebPages {
    static constexpr const char* AgreementKey = "agreementUrl";
    static constexpr const char* PrivacyKey = "privacyUrl";
    static constexpr const char* MoreGamesKey = "moreGamesUrl";
    static constexpr const char* CommunityKey = "communityUrl";

    // Opens the page of a deployment settings key; false when nothing was opened.
    static bool Open(const std::string& key);
    // Forgets which empty pages were logged (tests).
    static void ResetLogged();
};

}  // namespace GM
