#include "game/app/BPersistentGameObject.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "game/app/BAppEventListener.h"
#include "game/app/BPersistentGameObjectMaker.h"
#include "game/app/BStoryMoviePlayerCallback.h"
#include "game/core/SaveLoadManager.h"
#include "tests/support/HeadlessGame.h"

namespace {

class BPersistentGameObjectTest : public ::testing::Test, public testing_support::HeadlessGame {
protected:
    int Count(std::string_view _name) const {
        int count = 0;
        for (const auto& object : world->Objects())
            if (object->name == _name && !object->IsDestroyPending()) ++count;
        return count;
    }
};

TEST_F(BPersistentGameObjectTest, TheAppServicesAreMadeOnceAndOutliveSceneChanges) {
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow("Boot"));
    StepFrame();
    EXPECT_EQ(Count("AppServices(Clone)"), 1);
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow("Title"));
    StepFrame();
    EXPECT_EQ(Count("AppServices(Clone)"), 1) << "kept across the scene change";
    EXPECT_TRUE(world->FindObjectOfType<game::BAppEventListener>());
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow("Boot"));
    StepFrame();
    EXPECT_EQ(Count("AppServices(Clone)"), 1) << "a scene that makes them again finds them";
    EXPECT_FALSE(world->FindObjectOfType<game::BPersistentGameObjectMaker>()) << "the maker removes itself";
}

TEST_F(BPersistentGameObjectTest, ALaterCopyOfAPersistentObjectRemovesItselfBeforeItsFirstFrame) {
    engine::GameObject* first = world->CreateObject("Keeper");
    first->AddComponent<game::BPersistentGameObject>();
    engine::GameObject* second = world->CreateObject("Keeper");
    second->AddComponent<game::BPersistentGameObject>();
    StepFrame();
    EXPECT_TRUE(first->GetComponent<game::BPersistentGameObject>()->isPrimary);
    EXPECT_EQ(Count("Keeper"), 1);
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow("Title"));
    StepFrame();
    EXPECT_EQ(Count("Keeper"), 1);
}

TEST_F(BPersistentGameObjectTest, TheStoryMovieLoadsTheSaveAndEndsOnTheTitle) {
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow("Story"));
    EXPECT_TRUE(game::SaveLoadManager::ReadStored(store)) << "the scene's loader wrote a new game's save";
    Step(2.0);
    ASSERT_TRUE(world->FindObjectOfType<game::BStoryMoviePlayerCallback>()->IsShowing());
    Step(8.0);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Title");
}

}  // namespace
