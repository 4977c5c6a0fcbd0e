/*
 * Gives player tests a running engine and a ready-made clip player with its mesh components.
 */
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ClipBinary.h"
#include "corelib/clipanim/ClipAnimation.h"
#include "corelib/clipanim/ClipAnimationDataAsset.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

namespace cliptest {

class ClipAnimationTest : public ::testing::Test {
 protected:
  ClipAnimationTest() : engine_(std::make_unique<engine::Engine>()) {}
  ~ClipAnimationTest() override { engine_.reset(); }

  // The mesh components go on before the player and the asset is set last, so usable data has a
  // mesh to read as soon as this returns, without a step.
  qb::ClipAnimation* Player(std::shared_ptr<qb::ClipAnimationDataAsset> asset) {
    auto* go = engine::GameObject::Create("clip");
    go->AddComponent<engine::MeshFilter>();
    go->AddComponent<engine::MeshRenderer>();
    auto* player = go->AddComponent<qb::ClipAnimation>();
    player->SetClipAnimationDataAsset(std::move(asset));
    return player;
  }
  // The mesh must exist: it is null for a player whose data failed to parse.
  const engine::Mesh& MeshOf(qb::ClipAnimation* player) { return *player->GetComponent<engine::MeshFilter>()->mesh(); }

  std::unique_ptr<engine::Engine> engine_;
};

}  // namespace cliptest
