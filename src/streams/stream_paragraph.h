/// The translation of one STREAM paragraph, sentence by sentence.
#pragma once

#include <optional>

#include "shared/records/sentences.h"
#include "streams/stream_input.h"

namespace flowdeck {

/// The numbers of the paragraph's sentences. Any number outside 2 to 13 opens a substream too.
enum class StreamSentence : Word {
  substream = 1,
  mole_flows,
  mass_flows,
  mole_fractions,
  mass_fractions,
  component_attributes,
  substream_attributes,
  stream_attributes,
  volume_flows,
  volume_fractions,
  mole_concentrations,
  mass_concentrations,
  extra_values,
};

/// The two value records of a sentence that the sentence processor has read; the caller owns them.
struct ValueRecords {
  Word integers = 0;
  Word reals = 0;
};

void release(const ValueRecords& records);

/// Values of a substream that a paragraph in merge mode starts from: those of its SUBSTREAM sentence and of
/// its component flows.
struct Seed {
  ValueRecords substream;
  ValueRecords flows;
  Real total = 0;
  Real molecular_weight = 0;

  bool exists() const { return substream.reals != 0; }
};

inline constexpr Word kSubstreamIntegers = 10;
inline constexpr Word kSubstreamReals = 17;

/// What a SUBSTREAM sentence, and the sentences that belong to it, give anew over a seeded substream. The
/// rows of the sentence's table behind each result are the engine's.
struct SpecificationFlags {
  Word given_anew = 0;  ///< 1: the seeded flash option gives way to one of the substream's phase count.
  Word total = 0;       ///< 2: the seeded total flow gives way.
  Word third = 0;       ///< Not read by the seeding, as the one after it.
  Word fourth = 0;
  Word keeps_option = 0;  ///< 1: the seeded flash option stays whatever else is given.
};
SpecificationFlags STFLAG(const Sentence& substream_sentence, ComponentKind type);

/// The seeded option and total give way to what the sentences give; `phase_code` is the substream's in its
/// stream's flags.
void give_way(const Seed& seed, Word phase_code, ComponentKind type, const SpecificationFlags& flags);

/// The seed of a substream from the stream's vector as it was before the paragraph; none when the vector is
/// too short.
Seed seed_substream(std::span<const Real> saved, const STRREC& stream, Word position, ComponentKind type,
                    const SpecificationFlags& flags = {});
/// Brings seeded mole flows to the basis of a fraction sentence, which merges with them.
void rescale_seed(const Seed& seed, StreamSentence number);

/// Reads one sentence through the sentence processor; none when it failed, and then nothing is left.
std::optional<ValueRecords> read_sentence(const Sentence& sentence, Word mode, Word table, Word number,
                                          Word merge_mode, const ValueRecords& earlier);

/// The values of the current sentence for each conventional component, and after them for each assay.
struct FlowValues {
  std::span<Real> components;
  std::span<Real> assays;
};

/// Adds the flows given for assays to those of their pseudocomponents, and records the assay or blend in
/// the stream. Returns whether a flow was spread by standard volume.
bool distribute_assays(const STRREC& stream, FlowKind kind, const FlowValues& values);

class StreamParagraph {
 public:
  explicit StreamParagraph(Word paragraph);
  StreamParagraph(const StreamParagraph&) = delete;
  StreamParagraph& operator=(const StreamParagraph&) = delete;
  ~StreamParagraph();

  void translate();

 private:
  void find_stream();
  void take_sentence(const Sentence& sentence);
  void complete_substream();
  void forget_pending();
  void open_substream(const Sentence& sentence);
  void settle_basis();
  void flow_sentence(const Sentence& sentence, StreamSentence number);
  void forget_flows();
  bool is_to_be_read(const Sentence& sentence, StreamSentence number);
  void check_flows(FlowKind kind, const FlowValues& values, bool by_standard_volume);
  void convert_standard_volume_total(const FlowValues& values);
  void extra_values();
  Word table_of(Word counter) const { return paragraph_.keyword_table(counter); }
  Keyword sentence_name(StreamSentence number) const;
  Name substream_name() const;
  FlowValues flow_values() const;

  Paragraph paragraph_;
  Word paragraph_id_;
  Name stream_name_;
  std::optional<STRREC> stream_;
  SubstreamInput pending_;
  Word next_sentence_ = 0;
  Word counter_ = 1;
  Word merge_mode_ = 0;
  /// After a SUBSTREAM sentence that failed, its sentences are passed over too.
  bool passing_over_ = false;
  std::optional<RealRecord> conditions_;
  /// The stream vector before the paragraph, in merge mode.
  std::vector<Real> saved_;
  /// The seeded flows of the pending substream, until a flow sentence merges with them.
  Seed seed_;
};

/// Checks, after the whole input, the feeds and products of every flowsheet section.
void check_feeds_and_products();

}  // namespace flowdeck
