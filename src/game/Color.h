#pragma once

#include <cstdint>

namespace gobang {

// The system's named colours; the window resolves them from its palette whenever it draws.
enum class SystemColor { ButtonText, ButtonShadow, ButtonFace, Window, WindowText, MenuText, Highlight };

// A colour value: a fixed RGB colour or a reference to a system colour.
class Color {
public:
    static constexpr Color rgb(int red, int green, int blue)
    {
        return Color(false, static_cast<std::uint32_t>(red << 16 | green << 8 | blue), SystemColor::ButtonText);
    }
    static constexpr Color system(SystemColor role) { return Color(true, 0, role); }

    bool isSystem() const { return m_isSystem; }
    SystemColor role() const { return m_role; }
    int red() const { return static_cast<int>(m_rgb >> 16 & 0xFF); }
    int green() const { return static_cast<int>(m_rgb >> 8 & 0xFF); }
    int blue() const { return static_cast<int>(m_rgb & 0xFF); }

    constexpr bool operator==(const Color &) const = default;

private:
    constexpr Color(bool isSystem, std::uint32_t rgb, SystemColor role) : m_isSystem(isSystem), m_rgb(rgb), m_role(role)
    {
    }

    bool m_isSystem;
    std::uint32_t m_rgb;
    SystemColor m_role;
};

} // namespace gobang
