#pragma once
// Boots the application headless the way the window front end does: the start-up hooks, the first scene,
// then frames at real pace until the application object reports IsInitFinish.
#include <string>

namespace sim {

struct BootResult {
    bool Finished = false;   // IsInitFinish became true in time
    bool QuitAsked = false;  // the start-up asked the application to quit (e.g. tables that do not load)
    double Seconds = 0;      // real seconds from the first scene load to the end of the boot
    long Frames = 0;
    bool NetworkTime = false;  // the clock came from the time server (else the device clock)
    std::string TimeServer;    // "host:port" the application asked
    std::string TimeError;     // why the time server gave no time
    std::string Clock;         // the game clock when the boot ended
};

// Runs the boot; gives up after timeoutSeconds of real time. Leaves the application running.
BootResult BootApplication(double timeoutSeconds);
// Destroys every object and removes the application's log handler.
void ShutDownApplication();

}  // namespace sim
