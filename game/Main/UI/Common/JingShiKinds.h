#pragma once
// Crystal kind lookups the crystal screens share, without throwing for a kind the tables lack.
#include <vector>

namespace cfg {
class CfgJingShi;
}
class JingShiInst;

namespace GM::JingShiKinds {

// The CfgJingShi row of the crystal's kind, or null.
const cfg::CfgJingShi* Find(const JingShiInst& inst);
// The kinds a compose or a wash draws from: the rows of that quality (as JingShiInst::QualityDatas)
// that fit that item type, in file order.
std::vector<const cfg::CfgJingShi*> OfQualityAndType(int quality, int equipType);
// The crit kinds, whose value is stored in percent points ("2" is 2%), as JingShiInst::DescParams shows them.
bool StoresPercentPoints(int dataId);

}  // namespace GM::JingShiKinds
