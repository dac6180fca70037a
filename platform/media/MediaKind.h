// What a loaded file is, as the play control reports it in MediaType.
#pragma once

namespace media {

enum class MediaKind { Unknown = 0, Image = 1, Sound = 2, Movie = 3 };

}  // namespace media
