#pragma once
// Keyboard keys the game reads: the back key (escape), the letter keys of the development tools and
// the editing keys of text fields.

namespace eng {

enum class Key {
    None,
    Escape,
    Back = Escape,  // the device's back key arrives as escape
    Space,
    Return,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Alpha0,
    Alpha1,
    Alpha2,
    Alpha3,
    Alpha4,
    Alpha5,
    Alpha6,
    Alpha7,
    Alpha8,
    Alpha9,
    Backspace,
    Count
};

}  // namespace eng
