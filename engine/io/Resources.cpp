/*
 * Maps resource paths to files under one root folder and refuses paths that end up outside it.
 * Resolve, Exists and ReadJsonText check the text of a path with IsPlainRelative, join it to
 * Root() and check the result again with StaysInside; the loaders build on them. The root, its
 * canonical form and the Exists answers are shared between threads under gMutex. That mutex is not
 * recursive, so code holding it must not call Root() or StaysInside(). Changing the root drops the
 * other two.
 */
#include "engine/io/Resources.h"

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <mutex>
#include <system_error>
#include <unordered_map>

#include "engine/io/AppName.h"
#include "engine/io/Files.h"
#include "engine/log/Log.h"
#include "holdout_paths.h"

namespace eng {
namespace fs = std::filesystem;
namespace {

std::mutex gMutex;
fs::path gRoot;
bool gRootSet = false;
std::unordered_map<std::string, bool> gExists;  // "<path>\0<extension>" -> answer, under the current root

// Runs under gMutex, held by Root(). An empty environment variable counts as unset. After that,
// each folder from the executable's upwards is tried: for /opt/game/bin/app these are
// /opt/game/bin, /opt/game, /opt and /, and the first holding data/Resources wins. The source
// folder is the last resort and is returned without a check that it exists.
fs::path FindRoot() {
    const std::string var = AppName::EnvVar("RESOURCES");
    if (const char* env = std::getenv(var.c_str()); env && *env) return fs::path(env);
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        for (fs::path dir = exe.parent_path(); !dir.empty(); dir = dir.parent_path()) {
            fs::path candidate = dir / "data" / "Resources";
            if (fs::is_directory(candidate, ec)) return candidate;
            // The parent of "/" is "/" itself, so without this break the loop would not end.
            if (dir == dir.root_path()) break;
        }
    }
    return fs::path(HOLDOUT_SOURCE_DIR) / "data" / "Resources";
}

// Compares whole components: "a..b" passes, while "a/../b" is refused although it would stay
// inside.
bool ClimbsOut(const fs::path& relative) {
    for (const auto& part : relative) {
        if (part == "..") return true;
    }
    return false;
}

fs::path gCanonicalOf;  // the root whose canonical form is remembered
fs::path gCanonicalRoot;

// True when `full`, with links followed, still lies inside `root` (false when that cannot be told).
bool StaysInside(const fs::path& root, const fs::path& full) {
    std::error_code ec;
    fs::path canonicalRoot;
    {
        std::lock_guard<std::mutex> lock(gMutex);
        if (!gCanonicalOf.empty() && gCanonicalOf == root) canonicalRoot = gCanonicalRoot;
    }
    if (canonicalRoot.empty()) {
        // Worked out with the lock released, so slow file access holds up no other thread; two
        // threads may both do it, and the later store stands.
        canonicalRoot = fs::weakly_canonical(root, ec);
        if (ec) return false;
        std::lock_guard<std::mutex> lock(gMutex);
        gCanonicalOf = root;
        gCanonicalRoot = canonicalRoot;
    }
    fs::path canonicalFull = fs::weakly_canonical(full, ec);
    if (ec) return false;
    // With a root of /g/res, a link leading to /g/other/x gives "../other/x" and is refused;
    // /g/res/a/b gives "a/b" and passes.
    auto rel = canonicalFull.lexically_relative(canonicalRoot);
    return !rel.empty() && !ClimbsOut(rel);
}

// A relative path with no "..", backslash or NUL.
bool IsPlainRelative(const std::string& path) {
    fs::path relative(path);
    return !path.empty() && !relative.is_absolute() && !ClimbsOut(relative) && path.find('\0') == std::string::npos &&
           path.find('\\') == std::string::npos;
}

}  // namespace

fs::path Resources::Root() {
    std::lock_guard<std::mutex> lock(gMutex);
    if (!gRootSet) {
        gRoot = FindRoot();
        gRootSet = true;
    }
    return gRoot;
}

void Resources::SetRoot(const fs::path& root) {
    std::lock_guard<std::mutex> lock(gMutex);
    gRoot = root;
    gRootSet = true;
    gExists.clear();
    // StaysInside ignores gCanonicalRoot while gCanonicalOf is empty, so clearing this one is
    // enough.
    gCanonicalOf.clear();
}

void Resources::ResetRoot() {
    std::lock_guard<std::mutex> lock(gMutex);
    gRootSet = false;
    gExists.clear();
    gCanonicalOf.clear();
}

void Resources::ForgetLookups() {
    std::lock_guard<std::mutex> lock(gMutex);
    gExists.clear();
    gCanonicalOf.clear();
}

std::optional<fs::path> Resources::Resolve(const std::string& path, const std::string& extension) {
    if (!IsPlainRelative(path)) {
        Log::Error("resource path refused: \"" + path + "\"");
        return std::nullopt;
    }
    fs::path root = Root();
    fs::path full = (root / (path + extension)).lexically_normal();
    // Symbolic links inside the root must not lead outside it either.
    if (!StaysInside(root, full)) {
        Log::Error("resource path leaves the resource root: \"" + path + "\"");
        return std::nullopt;
    }
    return full;
}

bool Resources::Exists(const std::string& path, const std::string& extension) {
    // Answers are kept only for plain paths, so a kept answer needs no second look at the path; NUL
    // cannot be in a plain path and keeps path and extension apart in the key.
    std::string key = path + '\0' + extension;
    {
        std::lock_guard<std::mutex> lock(gMutex);
        if (auto it = gExists.find(key); it != gExists.end()) return it->second;
    }
    if (!IsPlainRelative(path)) return false;
    const fs::path root = Root();
    const fs::path full = (root / (path + extension)).lexically_normal();
    std::error_code ec;
    // A missing file ends the check before StaysInside runs; a false answer is remembered as well.
    const bool found = fs::is_regular_file(full, ec) && StaysInside(root, full);
    std::lock_guard<std::mutex> lock(gMutex);
    // The root may have changed since it was read above; an answer found under the old root must
    // not enter the new root's table.
    if (gRootSet && gRoot == root) gExists.emplace(std::move(key), found);
    return found;
}

std::optional<std::string> Resources::LoadText(const std::string& path, const std::string& extension) {
    auto file = Resolve(path, extension);
    if (!file) return std::nullopt;
    auto text = Files::ReadText(*file);
    if (!text) Log::Error("resource not found: \"" + path + extension + "\"");
    return text;
}

std::optional<std::string> Resources::ReadJsonText(const std::string& path, const JsonLimits& limits) {
    const std::string name = path + ".json";
    if (!IsPlainRelative(path)) throw BrokenFile(Json::Quote(name, 200), "resource path refused");
    const fs::path root = Root();
    const fs::path full = (root / name).lexically_normal();
    std::error_code ec;
    if (!fs::exists(full, ec)) return std::nullopt;
    if (!StaysInside(root, full)) throw BrokenFile(name, "leaves the resource root");
    std::string error;
    auto text = Files::ReadText(full, limits.MaxBytes, &error);
    if (!text) throw BrokenFile(name, "cannot be read: " + error);
    return text;
}

std::optional<nlohmann::json> Resources::ReadJson(const std::string& path, const JsonLimits& limits) {
    auto text = ReadJsonText(path, limits);
    if (!text) return std::nullopt;
    return Json::Parse(*text, path + ".json", limits);
}

std::optional<nlohmann::json> Resources::LoadJson(const std::string& path) {
    // Only BrokenFile becomes a log line here; other exceptions pass to the caller.
    try {
        auto doc = ReadJson(path);
        if (!doc) Log::Error("resource not found: \"" + path + ".json\"");
        return doc;
    } catch (const BrokenFile& e) {
        Log::Error(e.what());
        return std::nullopt;
    }
}

}  // namespace eng
