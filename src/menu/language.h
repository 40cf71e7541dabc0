#pragma once

#include "data/words.h"
#include "platform/scene/component.h"

namespace tamrin {

/// Holds a caption in both languages and writes the saved language's into its object at creation.
class LanguageSwitcher : public Component {
public:
    explicit LanguageSwitcher(Words words)
        : RUS(std::move(words.russian)), ENG(std::move(words.english)) {}

    std::string RUS;
    std::string ENG;

    void onCreate() override;

protected:
    /// A language code that is neither leaves the target alone.
    void write();

private:
    virtual std::string& target() = 0;
};

/// For a UI text. In the menu it follows the language button; elsewhere it stays as it was made.
class LANG_CHANGE : public LanguageSwitcher {
public:
    using LanguageSwitcher::LanguageSwitcher;

    void onLateFrame() override;

private:
    std::string& target() override;
};

/// For a TextMesh.
class LANG_CHANGE1 : public LanguageSwitcher {
public:
    using LanguageSwitcher::LanguageSwitcher;

private:
    std::string& target() override;
};

/// For a WaypointMarker's label.
class LANG_CHANGE2 : public LanguageSwitcher {
public:
    using LanguageSwitcher::LanguageSwitcher;

private:
    std::string& target() override;
};

/// Disables its object's button, or hides its object, while the device is offline.
class INTERNTER_CHECK : public Component {
public:
    explicit INTERNTER_CHECK(bool isButton) : IS_BUTTON(isButton) { runsWhileHidden = true; }

    bool IS_BUTTON;

    void onCreate() override;
    void onFrame() override;

private:
    void setAvailable(bool available);
};

}  // namespace tamrin
