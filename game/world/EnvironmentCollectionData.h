#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// The authored rooms of one environment, as template paths. Each room template is one native
// screen wide with its origin at the room's centre. Every list the generator draws from must be
// filled. The assets are registered by resource path and loaded like any other resource.
struct EnvironmentCollectionData {
    std::string earnStation;
    std::string healStation;
    std::string startChunk;
    std::string endChunk;
    std::vector<std::string> straight;
    std::vector<std::string> pathUp;
    std::vector<std::string> pathDown;
    std::vector<std::string> secretUp;
    std::vector<std::string> secretDown;
    std::vector<std::string> sponsorship;

    // A uniformly drawn element of the list; an empty list is an out-of-range error.
    const std::string& RandomStraight() const { return Pick(straight, "straight"); }
    const std::string& RandomUp() const { return Pick(pathUp, "pathUp"); }
    const std::string& RandomDown() const { return Pick(pathDown, "pathDown"); }
    const std::string& RandomSecretUp() const { return Pick(secretUp, "secretUp"); }
    const std::string& RandomSecretDown() const { return Pick(secretDown, "secretDown"); }
    const std::string& RandomSponsorship() const { return Pick(sponsorship, "sponsorship"); }

    // "Prefabs/EnvironmentAsset/InteriorEnvironmentData" for "Interior".
    static std::string ResourcePath(std::string_view _environmentName);
    static void Register(std::string _path, EnvironmentCollectionData _data);
    // The asset at the path, or null (and a log line) when none is registered.
    static const EnvironmentCollectionData* Find(std::string_view _path);
    // Hands the asset (or null) to _done at the start of the next frame, as a resource load would.
    static void LoadAsync(std::string _path, std::function<void(const EnvironmentCollectionData*)> _done);

private:
    static const std::string& Pick(const std::vector<std::string>& _list, const char* _name);
    static std::map<std::string, EnvironmentCollectionData, std::less<>>& Registry();
};

}  // namespace game
