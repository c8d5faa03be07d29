#pragma once

namespace vorne::ZQ {

enum class ZQ_LANGUAGE {
  KOREAN,
  Chinese,
  ENGLISH,
  ChineseTraditional,
  Italian,
  Japanese,
  Portuguese,
  Russian,
  Spanish,
  Turkish,
  German,
  French
};

}  // namespace vorne::ZQ
