#pragma once
// The kind of offer behind a rewarded video.
namespace Base::Util {

enum class AdType {
    Level1 = 0,  // every advert button except the diamond goods
    Level2 = 1,
    ZuanShi = 2,  // advert-progress goods whose goods id contains "Diamond"
};

}  // namespace Base::Util
