#pragma once
// Keyboard keys as the input layer names them. A phone reports its back button as Escape.
namespace Engine {

enum class KeyCode {
    None = 0,
    Backspace,
    Tab,
    Return,
    Escape,
    Space,
    LeftArrow,
    RightArrow,
    UpArrow,
    DownArrow,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Count,  // not a key: the number of key codes
};

}  // namespace Engine
