#pragma once
// Plain templates for the note, the colour-change gate and the note's appear effect, registered
// with a pool under the default pool names, for games that run without a theme. A theme's own
// templates, registered later, take over once VessiqConfig names them.

namespace Quorvel::Engine {
class ObjectPool;
}

namespace Quorvel::Tarvona {

// Adds the items the pool does not have yet and creates their preloaded instances.
void RegisterPlainNoteTemplates(Engine::ObjectPool& pool);

}  // namespace Quorvel::Tarvona
