/*
 * Derives the model from the image's text on each call; no stored copy can go stale.
 */
#include "Document.h"

#include "ParseFile.h"

namespace quorvan {

std::string ModelText(const Document& doc) { return ModelFieldText(doc.image, doc.index); }

Model ModelOf(const Document& doc) { return ModelOf(ModelText(doc)); }

std::optional<Model> NamedModel(const Document& doc) { return NamedModel(ModelText(doc)); }

}  // namespace quorvan
