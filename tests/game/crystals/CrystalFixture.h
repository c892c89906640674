#pragma once
// The damage fixture with the battle's wall record, crystal groups made with chosen summed parameters,
// and the class name of a crystal object.
#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "Main/Fight/JingShi/JingShiCombineInst.h"
#include "support/DamageFixture.h"

namespace crystals {

using namespace Main::Fight;
using damage::Fighter;
using damage::Kind;

// A record that also answers the ranged-attack test.
class RangedRecord : public damage::KindRecord {
public:
    bool Remote = false;
    bool IsRemoteAttack() const override { return Remote; }
};

// "JingShi12Modifier" for an object of Main::Fight::JingShi12Modifier.
inline std::string ClassName(const JingShiModifier& m) {
    int status = 0;
    char* text = abi::__cxa_demangle(typeid(m).name(), nullptr, nullptr, &status);
    std::string name = status == 0 && text ? text : typeid(m).name();
    std::free(text);
    const auto colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

// A group of the class registered for dataId with the summed parameters given.
inline std::shared_ptr<JingShiCombineInst> Group(int dataId, std::vector<float> params) {
    auto g = std::make_shared<JingShiCombineInst>();
    g->DataId = dataId;
    g->Params = std::move(params);
    g->JingShiModifier = SkillFactory::JingShiModifier(dataId);
    return g;
}

class CrystalTest : public damage::DamageTest {
public:
    using DamageTest::B;
    using DamageTest::Make;
    using DamageTest::Record;
    HealtherPtr House;

protected:
    void SetUp() override {
        DamageTest::SetUp();
        House = std::make_shared<Healther>();
        House->Id = "House";
        House->HealthMax = House->Health = 1000;
        B.House = House;
    }
};

}  // namespace crystals
