#include <cmath>
#include <cstdio>

#include "stream_fixture.h"

namespace flowdeck {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pointwise;

std::string number(Real value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.17g", value);
  return text;
}

/// One sentence of component values: "KEYWORD WATER v1 / METHANOL v2 / ETHANOL v3".
std::string values_sentence(const std::string& keyword, const std::array<Real, 3>& values) {
  std::string text = "  " + keyword;
  for (std::size_t i = 0; i < values.size(); ++i) {
    text += (i > 0 ? " / " : " ") + trimmed(kAlcohols[i].name) + " " + number(values[i]);
  }
  return text + "\n";
}

class StreamParagraph : public StreamParagraphTest {};

// 2 kmol of water, 1 of methanol and 1 of ethanol, in every form the language knows.
TEST_F(StreamParagraph, OneMixtureInEveryFormGivesTheSameVector) {
  const std::array<Real, 3> moles{2, 1, 1};
  std::array<Real, 3> masses{};
  std::array<Real, 3> volumes{};
  for (std::size_t i = 0; i < 3; ++i) {
    masses[i] = moles[i] * *kAlcohols[i].molecular_weight;
    volumes[i] = moles[i] * *kAlcohols[i].standard_volume;
  }
  const auto fractions = [](std::array<Real, 3> values) {
    const Real sum = values[0] + values[1] + values[2];
    for (Real& value : values) value /= sum;
    return values;
  };
  const Real mass = masses[0] + masses[1] + masses[2];
  const Real volume = volumes[0] + volumes[1] + volumes[2];
  const std::pair<std::string, std::string> forms[] = {
      {"", values_sentence("MOLE-FLOW", moles)},
      {"", values_sentence("MASS-FLOW", masses)},
      {" MOLE-FLOW=4", values_sentence("MOLE-FRAC", fractions(moles))},
      {" MASS-FLOW=" + number(mass), values_sentence("MASS-FRAC", fractions(masses))},
      {"", values_sentence("STDVOL-FLOW", volumes)},
      {" STDVOL-FLOW=" + number(volume), values_sentence("STDVOL-FRAC", fractions(volumes))},
      {" STDVOL-FLOW=" + number(volume), values_sentence("MOLE-FRAC", fractions(moles))},
  };
  Word number_of_stream = 0;
  for (const auto& [total, values] : forms) {
    const std::string name = "S" + std::to_string(++number_of_stream);
    SCOPED_TRACE(values);
    const STRREC stream =
        translate("STREAM " + name + "\n  SUBSTREAM MIXED TEMP=300 PRES=1E5" + total + "\n" + values);
    EXPECT_EQ(message_text(), "");
    take_messages();
    EXPECT_THAT(components_of(stream), Pointwise(DoubleNear(1e-9), moles));
    const SubstreamValues substream = substream_of(stream);
    EXPECT_NEAR(substream.total_flow(), 4, 1e-9);
    EXPECT_NEAR(substream.molecular_weight(), mass / 4, 1e-9);
    EXPECT_DOUBLE_EQ(substream.temperature(), 300);
    EXPECT_EQ(substream.enthalpy(), -rmiss());
  }
}

}  // namespace
}  // namespace flowdeck
