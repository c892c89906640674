/*
 * Turns a skeleton's current state into coloured quads ready to draw. PoseFigure takes track 0's
 * animation, has MotionOf choose a motion kind from its name and works out a phase from 0 to 1.
 * For each slot with a usable attachment it places four corners through the bone, lets Pose bend
 * and tint them, then scales them and carries them through the object's transform. Faults in the
 * data go to Once, whose record is the only state kept between calls.
 */
#include "Figure.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <mutex>
#include <numbers>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"

namespace win {
namespace {

constexpr float Pi = std::numbers::pi_v<float>;

bool Has(const std::string& s, const char* part) { return s.find(part) != std::string::npos; }

// Logs a fault of a skeleton's data once for as long as that data is loaded.
void Once(const std::shared_ptr<const eng::SkeletonData>& data, const std::string& message) {
    // Guards the map below, which all callers share.
    static std::mutex m;
    // Weak pointers keep the record from holding skeleton data in memory. When the data is loaded
    // again as a new object, the comparison fails and the message is logged anew.
    static std::map<std::string, std::weak_ptr<const eng::SkeletonData>> seen;
    std::lock_guard<std::mutex> lock(m);
    auto& last = seen[data->Path() + "\n" + message];
    if (last.lock() == data) return;
    last = data;
    eng::Log::Warning("skeleton \"" + data->Path() + "\": " + message);
}

// Positive degrees turn from +x towards +y: (1, 0) about the origin by 90 gives (0, 1).
eng::Vector2 Rotate(eng::Vector2 p, eng::Vector2 about, float degrees) {
    float r = degrees * Pi / 180, c = std::cos(r), s = std::sin(r);
    float x = p.X - about.X, y = p.Y - about.Y;
    return {about.X + c * x - s * y, about.Y + s * x + c * y};
}

// The root has depth 0 and its children 1; Pose treats depth 2 and more as limbs.
int Depth(const eng::Bone& bone) {
    int d = 0;
    for (const eng::Bone* b = bone.Parent(); b; b = b->Parent()) ++d;
    return d;
}

// The motion at phase u (0..1 through the animation) applied to one part's corners, skeleton space.
struct Pose {
    Motion Kind = Motion::None;
    float U = 0;
    bool Loop = true;

    // Changes the corners and the tint in place. The bone argument is the pivot for limbs, while
    // the whole body turns about the skeleton's origin.
    void Apply(std::array<eng::Vector2, 4>& c, eng::Vector2 bone, int depth, size_t index, eng::Color& tint) const {
        float w = 2 * Pi * U;
        // Slots with even and odd index swing in opposite directions.
        float side = index % 2 ? 1.0f : -1.0f;
        auto all = [&](auto f) {
            for (auto& p : c) p = f(p);
        };
        switch (Kind) {
            case Motion::None: break;
            case Motion::Idle:  // breathes: a slight stretch from the feet
                all([&](eng::Vector2 p) { return eng::Vector2{p.X, p.Y * (1 + 0.03f * std::sin(w))}; });
                break;
            case Motion::Walk: {  // limbs swing, the body bobs and leans
                // The limb swing must come before the body's bob and lean: the pivot is the bone's
                // unmoved position, which the corners would no longer match afterwards.
                if (depth >= 2) all([&](eng::Vector2 p) { return Rotate(p, bone, side * 14 * std::sin(w)); });
                // The absolute value gives two bobs in each cycle, one per half swing.
                float bob = 0.07f * std::abs(std::sin(w));
                all([&](eng::Vector2 p) { return Rotate(eng::Vector2{p.X, p.Y + bob}, {0, 0}, 4 * std::sin(w)); });
                break;
            }
            case Motion::Attack: {  // lunges forward (+x) and swings its arms
                // Rises from 0 to 1 at half time and returns to 0, so the lunge ends in the rest
                // pose.
                float k = std::sin(Pi * U);
                if (depth >= 2) all([&](eng::Vector2 p) { return Rotate(p, bone, -30 * k); });
                all([&](eng::Vector2 p) { return Rotate(eng::Vector2{p.X + 0.25f * k, p.Y}, {0, 0}, -8 * k); });
                break;
            }
            case Motion::Hit: {  // flashes and jolts back
                // Strongest at the start and gone at the end; the flash goes towards white but
                // keeps the part's alpha.
                float k = 1 - U;
                tint = eng::Color::Lerp(tint, {1, 1, 1, tint.A}, 0.7f * k);
                all([&](eng::Vector2 p) { return eng::Vector2{p.X - 0.1f * k, p.Y}; });
                break;
            }
            case Motion::Death: {  // falls backwards and fades
                // The fall is complete after two thirds of the animation, and the next line makes
                // it start fast and slow down: at U = 1/3, 0.5 becomes 0.75, a tilt of 63.75
                // degrees.
                float fall = std::min(1.0f, U * 1.5f);
                fall = 1 - (1 - fall) * (1 - fall);
                all([&](eng::Vector2 p) { return Rotate(p, {0, 0}, 85 * fall); });
                tint.A *= std::clamp(1 - U, 0.0f, 1.0f);
                break;
            }
            case Motion::Effect: {  // a looping effect pulses; a one-off one widens and fades at its end
                // A loop swings between 0.92 and 1.08 of the width; a one-off grows from 0.75 to
                // 1.1.
                float sx = Loop ? 1 + 0.08f * std::sin(w) : 0.75f + 0.35f * U;
                all([&](eng::Vector2 p) { return eng::Vector2{p.X * sx, p.Y}; });
                // Full alpha until U = 0.7, then down to a fifth: at 0.85 the factor is 0.6.
                if (!Loop) tint.A *= 1 - 0.8f * std::clamp((U - 0.7f) / 0.3f, 0.0f, 1.0f);
                break;
            }
        }
    }
};

}  // namespace

// Searches for case-sensitive substrings, and the first match wins, so the order matters:
// "beijisha" contains "beiji" and must be tested for Death before Hit. A name that matches nothing
// counts as an Effect.
Motion MotionOf(const std::string& a) {
    if (a.empty()) return Motion::None;
    if (Has(a, "xiaoshi") || Has(a, "beijisha") || Has(a, "siwang") || Has(a, "die") || Has(a, "dead"))
        return Motion::Death;
    if (Has(a, "beiji") || Has(a, "shouji") || Has(a, "hit")) return Motion::Hit;
    if (Has(a, "gongji") || Has(a, "yuancheng") || Has(a, "jineng") || Has(a, "ji neng") || Has(a, "xiuli") ||
        Has(a, "kai qiang") || Has(a, "attack"))
        return Motion::Attack;
    if (Has(a, "yidong") || Has(a, "tiao") || Has(a, "walk") || Has(a, "move")) return Motion::Walk;
    if (Has(a, "daiji") || Has(a, "tou") || Has(a, "huixue") || Has(a, "huandan") || Has(a, "idle"))
        return Motion::Idle;
    return Motion::Effect;
}

Figure PoseFigure(const eng::SkeletonAnimation& s, float unitScale) {
    Figure fig;
    const auto& data = s.Data();
    if (!data) return fig;
    Pose pose;
    if (auto entry = s.Current(0)) {
        fig.Animation = entry->Animation();
        if (const eng::AnimationData* a = data->FindAnimation(fig.Animation)) {
            pose.Kind = MotionOf(fig.Animation);
            pose.Loop = entry->Loop;
            // Without a duration the phase runs on track time in one-second turns: a track time of
            // 2.25 gives 0.25. The substitute length of 1 also avoids dividing by zero.
            float length = a->Duration > 0 ? a->Duration : 1;
            float t = a->Duration > 0 ? entry->AnimationTime() - entry->AnimationStart
                                      : std::fmod(entry->TrackTime(), length);
            pose.U = std::clamp(t / length, 0.0f, 1.0f);
        } else {
            // The motion kind stays None, so the parts are still built in the bones' own pose.
            Once(data, "plays \"" + fig.Animation + "\", which it does not have");
        }
    }
    const eng::Transform& tr = s.GetTransform();
    // Inverted bounds, so the first corner replaces all four. They are gathered in skeleton units,
    // before unitScale and the transform.
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    const auto& slots = s.Slots();
    for (size_t i = 0; i < slots.size(); ++i) {
        const eng::Slot& slot = *slots[i];
        // An empty name means that the slot shows nothing now, which is no fault.
        if (slot.AttachmentName().empty()) continue;
        const eng::AttachmentData* a = slot.Attachment();
        if (!a) {
            // Absent from this skin (a part another skin shows) is normal; from every skin, a fault.
            bool anywhere = false;
            for (const auto& [_, skin] : data->Skins())
                anywhere = anywhere || skin.Find(slot.Name(), slot.AttachmentName());
            if (!anywhere)
                Once(data, "slot \"" + slot.Name() + "\" shows \"" + slot.AttachmentName() + "\", which no skin has");
            continue;
        }
        // Written as a negated comparison so that NaN is refused along with zero and negative
        // sizes.
        if (!(a->Width > 0) || !(a->Height > 0)) {
            Once(data, "attachment \"" + a->Name + "\" of slot \"" + slot.Name() + "\" has no size");
            continue;
        }
        const eng::Bone& bone = slot.GetBone();
        // Half the size, at 100 attachment units to one skeleton unit: a width of 200 reaches from
        // -1 to 1.
        float hw = a->Width / 200, hh = a->Height / 200;
        float r = a->Rotation * Pi / 180, cs = std::cos(r), sn = std::sin(r);
        std::array<eng::Vector2, 4> c;
        const float sx[4] = {-1, -1, 1, 1}, sy[4] = {-1, 1, 1, -1};
        // Each corner is scaled, turned by the attachment's rotation and shifted by its offset,
        // all in bone space, before the bone places it in the skeleton.
        for (int k = 0; k < 4; ++k)
            c[k] =
                bone.LocalToWorld({a->X + cs * sx[k] * hw - sn * sy[k] * hh, a->Y + sn * sx[k] * hw + cs * sy[k] * hh});
        FigurePart part;
        part.Slot = slot.Name();
        part.Outline = a->Outline;
        eng::Color t = a->Tint, st = slot.Tint;
        part.Tint = {t.R * st.R, t.G * st.G, t.B * st.B, t.A * st.A};
        // Needs the multiplied tint already in place, since the motion modifies it. The index
        // counts skipped slots too, so hiding one part does not flip the swing of the others.
        pose.Apply(c, bone.WorldPosition(), Depth(bone), i, part.Tint);
        for (int k = 0; k < 4; ++k) {
            x0 = std::min(x0, c[k].X), x1 = std::max(x1, c[k].X), y0 = std::min(y0, c[k].Y), y1 = std::max(y1, c[k].Y);
            part.Quad[k] = tr.TransformPoint({c[k].X * unitScale, c[k].Y * unitScale, 0});
        }
        fig.Parts.push_back(std::move(part));
    }
    // With no parts the bounds are still inverted and have no middle, so the object's own position
    // stands in.
    if (!fig.Parts.empty())
        fig.Centre = tr.TransformPoint({(x0 + x1) / 2 * unitScale, (y0 + y1) / 2 * unitScale, 0});
    else
        fig.Centre = tr.Position();
    return fig;
}

}  // namespace win
