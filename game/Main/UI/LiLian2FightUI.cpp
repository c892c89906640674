/*
 * Runs the duel as a loop of timed steps. Start draws the live chamber and the starter, then two
 * stretches of arrow flicker lead to StartGame, which opens the first turn through PrepareShoot.
 * Shoot, set off by a tap or a timer, goes on to ThrowQiang and back to PrepareShoot after an
 * empty chamber, or to Finish, which reports the result to the battle. _nowBulletIndex and
 * _isTurnMe carry the state from step to step. Delayed callbacks reach the duel through a handle,
 * so they skip it once it is gone.
 */
#include "Main/UI/LiLian2FightUI.h"

#include <cmath>

#include "Base/UI/UIEventListener.h"
#include "Base/Util/MyUtil.h"
#include "Base/i18n/I18NTranslation.h"
#include "Main/Common/AudioManager.h"
#include "Main/Common/GameUtils.h"
#include "Main/Fight/Effect/DropOut.h"
#include "Main/Fight/Effect/EffectDead.h"
#include "Main/Fight/FightManager.h"
#include "Main/Fight/Mode/LiLian2FightMode.h"
#include "Main/Fight/Role/RoleController.h"
#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/res/Template.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"

namespace GM {

using Audio = Base::Util::AudioManager;
using Main::Fight::BattleState;
using Main::Fight::FightManager;

namespace {

constexpr const char* SwitchSound = "箭头切换频繁播放";

eng::Random& DuelRandom() {
    BattleState* fm = BattleState::Current();
    return fm ? fm->Random() : eng::Random::Shared();
}

// Fills the first "{}" and leaves a text without one as it is.
std::string Replaced(std::string text, const std::string& with) {
    if (auto at = text.find("{}"); at != std::string::npos) text.replace(at, 2, with);
    return text;
}

void SetAlpha(eng::Graphic* graphic, float alpha) {
    if (!graphic) return;
    eng::Color c = graphic->GetColor();
    c.A = alpha;
    graphic->SetColor(c);
}

eng::SkeletonAnimation* HeroSkin(eng::GameObject* hero) {
    eng::Transform* skin = hero ? hero->GetTransform().TryFind("Skin") : nullptr;
    return skin ? skin->GetGameObject()->GetComponent<eng::SkeletonAnimation>() : nullptr;
}

}  // namespace

void LiLian2FightUI::Awake() {
    eng::Handle<LiLian2FightUI> self(this);
    AddEventListener(GetGameObject())
        ->SetPlayAudioEffect(false)
        ->OnClick.AddListener([self](eng::GameObject*, eng::PointerEventData&) {
            // The flag is set by PrepareShoot on the hero's turn and cleared by Shoot, so taps
            // during the flicker, the opponent's turn or a throw have no effect.
            if (LiLian2FightUI* ui = self.Get(); ui && ui->_isWaitingSelfShoot) ui->Shoot();
        });
}

void LiLian2FightUI::SetWaveInfoTransform(eng::Transform* waveInfo) {
    _waveInfo = waveInfo;
    if (auto* text = waveInfo ? waveInfo->GetGameObject()->GetComponent<eng::Text>() : nullptr) text->SetText("1/6");
}

void LiLian2FightUI::Show(const std::string& path, bool show) {
    if (eng::GameObject* go = Child(path)) go->SetActive(show);
}

void LiLian2FightUI::Start() {
    eng::Random& random = DuelRandom();
    // Start overwrites both values, so SetDraw has to come after it and before the flicker ends,
    // when _isSelfStart is read. Together they settle the outcome: the turn changes after an empty
    // chamber, so the starter fires the live round at index 0, 2 or 4, the other side at an odd
    // index.
    _realBulletIndex = random.Range(0, Chambers);
    _isSelfStart = random.Range(0, 2) == 0;
    if (eng::GameObject* title = Child("TitleBg")) SetAlpha(title->GetComponent<eng::Image>(), 0);
    if (auto* text = ChildComponent<eng::Text>("TitleBg/Text")) text->SetText("");
    _tip = eng::Handle<eng::Text>(ChildComponent<eng::Text>("Tip"));
    SetAlpha(_tip.Get(), 0);
    _selfArrow = eng::Handle<eng::GameObject>(Child("SelfArrow"));
    _enemyArrow = eng::Handle<eng::GameObject>(Child("EnemyArrow"));
    _selfKongJu = eng::Handle<eng::GameObject>(Child("SelfKongJu"));
    _enemyKongJu = eng::Handle<eng::GameObject>(Child("EnemyKongJu"));
    for (const char* path : {"SelfArrow", "EnemyArrow", "SelfKongJu", "EnemyKongJu"}) Show(path, false);
    // Without a battle or hero _self stays empty: the turns still run, and the live round then
    // ends the duel with no bullet.
    if (BattleState* fm = BattleState::Current(); fm && fm->RoleHealtherInst)
        if (eng::GameObject* hero = fm->RoleHealtherInst->Transform.Get()) {
            _self = eng::Handle<eng::GameObject>(hero);
            hero->GetTransform().SetLocalPosition({-2.4f, 0, 0});
        }
    if (eng::GameObject* enemy = Child("Enemy")) {
        _enemy = eng::Handle<eng::SkeletonAnimation>(enemy->GetComponent<eng::SkeletonAnimation>());
        if (eng::SkeletonAnimation* skeleton = _enemy.Get())
            if (eng::Slot* slot = skeleton->FindSlot("zuolun")) {
                slot->GetBone().ScaleX = 0.75f;
                slot->GetBone().ScaleY = 0.75f;
            }
    }
    eng::Handle<LiLian2FightUI> self(this);
    // The flicker runs fast, then slow: 2 / (2 * 0.1) gives 10 rounds in 2 s, and 1 / (2 * 0.3) =
    // 1.67 rounds to 2, taking 1.2 s. It ends on EnemyArrow, so an opponent start goes on at once,
    // while a hero start waits 0.3 s more.
    SwitchArrow(0.1f, 2, [self] {
        if (LiLian2FightUI* ui = self.Get())
            ui->SwitchArrow(0.3f, 1, [self] {
                LiLian2FightUI* ui = self.Get();
                if (!ui) return;
                if (ui->_isSelfStart)
                    ui->Invoke("StartGame", 0.3f, [self] {
                        if (LiLian2FightUI* u = self.Get()) u->StartGame();
                    });
                else
                    ui->StartGame();
            });
    });
}

void LiLian2FightUI::OnDestroy() {
    BaseUi::OnDestroy();
    // The bobs loop without end and are not handed to ManageTween, so they are stopped here by
    // hand. Both arrows are covered, because a turn change hides an arrow without stopping its
    // bob.
    for (const auto& arrow : {_selfArrow, _enemyArrow})
        if (eng::GameObject* go = arrow.Get()) eng::Tweens::Kill(eng::RectTransform::Of(*go));
}

void LiLian2FightUI::SwitchArrow(float interval, float duration, std::function<void()> onDone) {
    // An interval of 0 or less gives 0 rounds without dividing; onDone still runs.
    const int times = interval > 0 ? static_cast<int>(std::nearbyint(duration / (2 * interval))) : 0;
    eng::Handle<LiLian2FightUI> self(this);
    auto seq = eng::Tweens::NewSequence();
    auto turn = [self](bool selfShown) {
        return [self, selfShown] {
            LiLian2FightUI* ui = self.Get();
            if (!ui) return;
            if (eng::GameObject* a = ui->_selfArrow.Get()) a->SetActive(selfShown);
            if (eng::GameObject* a = ui->_enemyArrow.Get()) a->SetActive(!selfShown);
            Audio::PlayAudioEffect(SwitchSound);
        };
    };
    for (int i = 0; i < times; ++i) {
        seq->AppendCallback(turn(true));
        seq->AppendInterval(interval);
        seq->AppendCallback(turn(false));
        seq->AppendInterval(interval);
    }
    seq->AppendCallback([onDone = std::move(onDone)] {
        if (onDone) onDone();
    });
    ManageTween(seq);
}

void LiLian2FightUI::SetHeroRevolver(bool shown) {
    if (eng::SkeletonAnimation* skin = HeroSkin(_self.Get()))
        skin->SetAttachment("qiang", shown ? Main::Fight::LiLian2FightMode::RevolverAttachment : "");
}

void LiLian2FightUI::PlayEnemy(const char* animation) {
    if (eng::SkeletonAnimation* enemy = _enemy.Get()) enemy->SetAnimation(0, animation, true);
}

void LiLian2FightUI::StartGame() {
    // Has to be set before PrepareShoot, which reads it. When the opponent starts, the revolver
    // changes sides here without a throw.
    _isTurnMe = _isSelfStart;
    if (!_isSelfStart) {
        SetHeroRevolver(false);
        PlayEnemy("qiang");
    }
    PrepareShoot();
}

void LiLian2FightUI::StartArrowBob(eng::GameObject* arrow) {
    eng::RectTransform* rect = arrow ? eng::RectTransform::Of(*arrow) : nullptr;
    if (!rect) return;
    // The old loop is stopped first, or two tweens would drive the same Y. Y then goes back to
    // 300, so the bob runs between 300 and 280 wherever the last one stopped.
    eng::Tweens::Kill(rect);
    eng::Vector2 at = rect->AnchoredPosition();
    at.Y = ArrowTop;
    rect->SetAnchoredPosition(at);
    eng::UiTweens::AnchorPosY(*rect, ArrowLow, 0.5f)->SetLoops(-1, eng::LoopType::Yoyo);
}

void LiLian2FightUI::PrepareShoot() {
    // The index counts from 0, the label from 1: index 2 shows "3/6".
    const int n = _nowBulletIndex + 1;
    if (auto* text = _waveInfo ? _waveInfo->GetGameObject()->GetComponent<eng::Text>() : nullptr)
        text->SetText(std::to_string(n) + "/6");
    if (eng::GameObject* a = _selfArrow.Get()) a->SetActive(_isTurnMe);
    if (eng::GameObject* a = _enemyArrow.Get()) a->SetActive(!_isTurnMe);
    if (eng::GameObject* k = _selfKongJu.Get()) k->SetActive(!_isTurnMe);
    if (eng::GameObject* k = _enemyKongJu.Get()) k->SetActive(_isTurnMe);
    StartArrowBob(_isTurnMe ? _selfArrow.Get() : _enemyArrow.Get());
    if (eng::GameObject* title = Child("TitleBg"))
        if (auto* image = title->GetComponent<eng::Image>()) {
            SetAlpha(image, 0);
            ManageTween(eng::UiTweens::FadeTo(*image, 1, 0.5f));
        }
    if (auto* text = ChildComponent<eng::Text>("TitleBg/Text"))
        text->SetText(Replaced(Base::Util::i18n::I18NTranslation::FormatText(TitleTextId), std::to_string(n)));
    if (eng::Text* tip = _tip.Get()) {
        tip->SetText(Base::Util::i18n::I18NTranslation::FormatText(_isTurnMe ? SelfTipId : EnemyTipId));
        // A tip takes 0.5 + 2 + 0.5 = 3 s. After a quick tap by the hero the next turn comes 2 s
        // later (ThrowDelay + FlightSeconds), so the old tip must be stopped or both would fade
        // the same text.
        if (_tipAnimSequence) _tipAnimSequence->Kill();
        auto seq = eng::Tweens::NewSequence();
        seq->Append(eng::UiTweens::FadeTo(*tip, 1, 0.5f));
        seq->AppendInterval(2);
        seq->Append(eng::UiTweens::FadeTo(*tip, 0, 0.5f));
        _tipAnimSequence = seq;
        ManageTween(seq);
    }
    if (_isTurnMe) {
        _isWaitingSelfShoot = true;
    } else {
        eng::Handle<LiLian2FightUI> self(this);
        Invoke("Shoot", EnemyTurnSeconds, [self] {
            if (LiLian2FightUI* ui = self.Get()) ui->Shoot();
        });
    }
}

// The opponent is a UI element whose position is used as screen pixels unconverted, so the canvas
// has to work in pixel units.
eng::Vector2 LiLian2FightUI::EnemyScreenPos() const {
    const eng::Vector3 p = _enemy.Get() ? _enemy.Get()->GetTransform().Position() : GetTransform().Position();
    return {p.X, p.Y};
}

// The hero stands in the battle world, so the camera projects it to the screen; without a camera
// or hero the result is (0, 0).
eng::Vector2 LiLian2FightUI::HeroScreenPos() const {
    eng::Camera* camera = eng::Camera::Main();
    eng::GameObject* hero = _self.Get();
    if (!camera || !hero) return {};
    const eng::Vector3 p = camera->WorldToScreenPoint(hero->GetTransform().Position());
    return {p.X, p.Y};
}

eng::Vector3 LiLian2FightUI::EnemyPos() const {
    eng::Camera* camera = eng::Camera::Main();
    const eng::Vector2 e = EnemyScreenPos();
    eng::Vector3 world = camera ? camera->ScreenToWorldPoint({e.X, e.Y, 0}) : eng::Vector3{e.X, e.Y, 0};
    return {world.X, world.Y + 1, 0};
}

void LiLian2FightUI::Shoot() {
    if (eng::GameObject* title = Child("TitleBg"))
        if (auto* image = title->GetComponent<eng::Image>()) ManageTween(eng::UiTweens::FadeTo(*image, 0, 0.5f));
    // Cleared before the branch, so a second tap during the delay or the flight cannot fire again.
    _isWaitingSelfShoot = false;
    eng::Handle<LiLian2FightUI> self(this);
    if (_nowBulletIndex != _realBulletIndex) {
        Audio::PlayAudioEffect("空枪扣扳机音效");
        // Both change now, before the delayed throw: ThrowQiang reads _isTurnMe as the receiver
        // and PrepareShoot as the next to shoot. The live case below changes neither, so there
        // _isTurnMe still names the shooter.
        ++_nowBulletIndex;
        _isTurnMe = !_isTurnMe;
        Invoke("ThrowQiang", ThrowDelay, [self] {
            if (LiLian2FightUI* ui = self.Get()) ui->ThrowQiang();
        });
        return;
    }
    Audio::PlayAudioEffect("weapon2");
    BattleState* fm = BattleState::Current();
    eng::GameObject* hero = _self.Get();
    if (!fm || !hero) {
        Finish();
        return;
    }
    const eng::Vector3 enemyPos = EnemyPos();
    eng::Vector3 from = enemyPos, to = hero->GetTransform().Position();
    if (_isTurnMe) {
        to = enemyPos;
        from = enemyPos;
        // PlayAttackAnim gets the target in the space of the controller's parent and returns where
        // the bullet starts. Without a controller the bullet starts at the target itself.
        if (auto* controller = hero->GetComponent<Main::Fight::RoleController>())
            from = controller->PlayAttackAnim(controller->GetTransform().Parent()
                                                  ? controller->GetTransform().Parent()->InverseTransformPoint(enemyPos)
                                                  : enemyPos,
                                              0);
    }
    eng::GameObject* bullet = eng::Templates::Instantiate(BulletPath, &fm->GetTransform());
    if (!bullet) {
        Finish();
        return;
    }
    bullet->GetTransform().SetPosition(from);
    bullet->GetTransform().SetRotation(MyUtil::RotationUpPic(to, from));
    const bool turnMe = _isTurnMe;
    eng::Handle<eng::GameObject> bulletHandle(bullet);
    // X alone is moved, so the bullet keeps the height of from. The reward and the bullet's
    // removal rely on copies and a handle, not on the duel, so they happen even if it is gone.
    eng::Tweens::MoveX(bullet, to.X, FlightSeconds)->OnComplete([self, bulletHandle, turnMe, enemyPos] {
        if (turnMe) Main::Fight::DropOut::TriggerZuanShi(enemyPos, 5);
        if (eng::GameObject* b = bulletHandle.Get()) eng::Object::Destroy(b);
        if (LiLian2FightUI* ui = self.Get()) ui->Finish();
    });
}

void LiLian2FightUI::ThrowQiang() {
    Audio::PlayAudioEffect("扔枪给对面瞬间");
    eng::GameObject* revolver = eng::Templates::Instantiate(RevolverPath, &GetTransform());
    const eng::Vector2 h = HeroScreenPos(), e = EnemyScreenPos();
    // The curve bends towards a point halfway across and 150 above the hero. With the hero at
    // (300, 400) and the opponent at (900, 400), control is (600, 550), and a throw by the hero
    // runs from (300, 450) to (900, 550).
    const eng::Vector2 control{(h.X + e.X) / 2, h.Y + 150};
    eng::Vector2 start, end;
    // Shoot has already passed the turn, so this names the side that catches. The thrower's look
    // changes now, the catcher's on landing.
    const bool toHero = _isTurnMe;
    if (toHero) {
        PlayEnemy("qiang2");
        if (revolver) revolver->GetTransform().SetLocalScale({-1, 1, 0});
        start = {e.X, e.Y + 150};
        end = {h.X, h.Y + 50};
    } else {
        SetHeroRevolver(false);
        start = {h.X, h.Y + 50};
        end = {e.X, e.Y + 150};
    }
    eng::Handle<LiLian2FightUI> self(this);
    eng::Handle<eng::GameObject> flying(revolver);
    if (revolver) revolver->GetTransform().SetPosition({start.X, start.Y, 0});
    // Runs even if no revolver could be created, because its completion starts the next turn.
    auto tween = eng::Tweens::Value(0, 1, FlightSeconds, [flying, start, control, end](float t) {
        if (eng::GameObject* r = flying.Get()) {
            const eng::Vector2 p = GameUtils::Bezier(t, start, control, end);
            r->GetTransform().SetPosition({p.X, p.Y, 0});
        }
    });
    tween->OnComplete([self, flying, toHero] {
        if (eng::GameObject* r = flying.Get()) eng::Object::Destroy(r);
        LiLian2FightUI* ui = self.Get();
        if (!ui) return;
        if (toHero)
            ui->SetHeroRevolver(true);
        else
            ui->PlayEnemy("qiang");
        ui->PrepareShoot();
    });
    ManageTween(tween);
}

void LiLian2FightUI::Finish() {
    Audio::PlayAudioEffect("男女僵尸死亡随机3");
    FinishTypeEnum result = FinishTypeEnum::Fail;
    // _isTurnMe is the side that fired the live round, so true means the hero wins with Perfect
    // and false means Fail.
    if (_isTurnMe) {
        Show("Enemy", false);
        if (eng::GameObject* k = _enemyKongJu.Get()) k->SetActive(false);
        const eng::Vector3 at = EnemyPos();
        // Takes back the 1 that EnemyPos adds, which puts the effect at the opponent's own
        // position.
        Main::Fight::EffectDead::Create({at.X, at.Y - 1, 0}, 0);
        result = FinishTypeEnum::Perfect;
    } else {
        eng::Vector3 at = _self.Get() ? _self.Get()->GetTransform().Position() : eng::Vector3{};
        if (eng::GameObject* hero = _self.Get()) hero->SetActive(false);
        if (eng::GameObject* k = _selfKongJu.Get()) k->SetActive(false);
        Main::Fight::EffectDead::Create(at, 0);
    }
    if (BattleState* fm = BattleState::Current()) fm->Finish(result, 2);
}

}  // namespace GM
