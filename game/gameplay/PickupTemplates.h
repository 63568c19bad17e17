#pragma once
// Templates of the pick-ups and their effects, registered with a pool under the pool names of
// VessiqConfig: the key that rides on a note ("Key_Item", layer 14), the spinning coin of the
// closing formation ("Coin_Item", layer 15, with its TriggerCoin), the burst at the gun when a
// coin is taken ("fx_shoot_coin", back to the pool by itself) and the coin's flight trail
// ("fx_trail_coin", given back by whoever flies it).

namespace Quorvel::Engine {
class ObjectPool;
}

namespace Quorvel::Tarvona {

// Adds the items the pool does not have yet and creates their preloaded instances.
void RegisterPickupTemplates(Engine::ObjectPool& pool);

}  // namespace Quorvel::Tarvona
