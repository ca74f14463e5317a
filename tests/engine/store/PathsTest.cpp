#include "engine/store/Paths.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <optional>
#include <string>

#include "engine/core/AppName.h"
#include "tests/support/TempDirectory.h"

using engine::Paths;

namespace {

// Sets (or, given nullopt, removes) an environment variable and puts the old value back afterwards.
class ScopedEnvironment {
public:
    ScopedEnvironment(const char* _name, std::optional<std::string> _value) : name(_name) {
        if (const char* old = getenv(_name)) previous = old;
        Apply(_value);
    }
    ~ScopedEnvironment() { Apply(previous); }

private:
    void Apply(const std::optional<std::string>& _value) {
        if (_value)
            setenv(name, _value->c_str(), 1);
        else
            unsetenv(name);
    }
    const char* name;
    std::optional<std::string> previous;
};

// The program's name picks the data folder and the environment variable: these tests run as "demo"
// and leave whatever name the process had.
class PathsTest : public testing::Test {
protected:
    void SetUp() override { engine::AppName::Set("demo"); }
    void TearDown() override { engine::AppName::Set(previousName); }

private:
    std::string previousName = engine::AppName::Get();
};

TEST_F(PathsTest, DataDirectoryFollowsOverrideThenXdgThenHome) {
    const struct {
        const char* name;
        std::optional<std::string> override;
        std::optional<std::string> xdg;
        std::string expected;
    } cases[] = {
        {"override wins", "/custom/saves", "/xdg", "/custom/saves"},
        {"absolute XDG_DATA_HOME", std::nullopt, "/xdg/data", "/xdg/data/demo"},
        {"relative XDG_DATA_HOME is ignored", std::nullopt, "relative/data", "/home/tester/.local/share/demo"},
        {"empty XDG_DATA_HOME is ignored", std::nullopt, "", "/home/tester/.local/share/demo"},
        {"no XDG_DATA_HOME", std::nullopt, std::nullopt, "/home/tester/.local/share/demo"},
    };
    ScopedEnvironment home("HOME", "/home/tester");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScopedEnvironment xdg("XDG_DATA_HOME", c.xdg);
        if (c.override) Paths::SetDataDirectoryOverride(std::filesystem::path(*c.override));
        EXPECT_EQ(Paths::DataDirectory(), std::filesystem::path(c.expected));
        Paths::SetDataDirectoryOverride(std::nullopt);
    }
}

TEST_F(PathsTest, AnUnnamedAppHasNoDataFolderButMayHaveAnOverride) {
    engine::AppName::Set("");
    Paths::SetDataDirectoryOverride(std::filesystem::path("/custom/saves"));
    EXPECT_EQ(Paths::DataDirectory(), std::filesystem::path("/custom/saves"));
    Paths::SetDataDirectoryOverride(std::nullopt);
    EXPECT_DEATH(Paths::DataDirectory(), "set engine::AppName first");
}

TEST_F(PathsTest, ContentDirectoryPrefersTheEnvironmentWhenItNamesAFolder) {
    testing_support::TempDirectory elsewhere;
    const struct {
        const char* name;
        std::optional<std::string> variable;
        bool expectVariable;
    } cases[] = {
        {"variable names a folder", elsewhere.Path().string(), true},
        {"variable names nothing", (elsewhere / "missing").string(), false},
        {"no variable", std::nullopt, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScopedEnvironment variable("DEMO_CONTENT_DIR", c.variable);
        const std::filesystem::path found = Paths::ContentDirectory();
        if (c.expectVariable)
            EXPECT_EQ(found, elsewhere.Path());
        else
            EXPECT_TRUE(std::filesystem::is_regular_file(found / "text" / "en.json")) << found;
    }
}

}  // namespace
