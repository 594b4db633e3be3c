/*
 * Checks the tables that start-up leaves behind and the work done by IU_ITSIZE at start-up and by
 * IU_MLCINI after the input. The first test only reads words at fixed places. The others prepare
 * hooks, settings or model routines, run the engine routine, and then look at the shared words or
 * at the log of calls, which is started just before the run. The list of models reaches IU_MLCINI
 * through a record held in glob3.
 */
#include <functional>
#include <string>
#include <vector>

#include "shared/records/globals.h"
#include "standin/flowsheet.h"
#include "support/engine_test.h"

namespace flowdeck {
namespace {

using standin::CallWords;
using standin::hooks;
using testing::Each;
using testing::ElementsAre;
using StartUp = EngineTest;

// Both ends are included: through(IU_CMBMX, 86, 89) has four words.
std::span<Word> through(Word* area, Word first, Word last) { return {area + first, area + last + 1}; }

TEST_F(StartUp, TheTablesLieWhereTheEngineReadsThem) {
  EXPECT_EQ(DMS_BIFS[0], 54);
  // Row 44 starts at word 1 + 5 * 43 = 216, after the count in word 0 and 43 rows of five words.
  EXPECT_THAT(through(DMS_BIFS, 216, 220), ElementsAre(text_word("MAX0"), kBlankWord, -2, 1, 1));
  EXPECT_THAT(through(DMS_BIFS, 246, 250), ElementsAre(text_word("DFLO"), text_word("AT"), 1, 1, 2));
  EXPECT_THAT(IU_VAXBIF, ElementsAre(8, 15, 16, 27, 28, 39, 40, 41, 42));

  EXPECT_THAT(through(IU_ISTORN, 0, 11), ElementsAre(75, 1, 5, 3, 4, 6, 6, 6, 6, 0, 2, 3));
  EXPECT_THAT(through(IU_ISTORN, 70, 75), ElementsAre(7, 6, 7, 6, 7, 6));

  EXPECT_EQ(as<Name>(DRS_DPROP1[133]), Name{"CPSMX-M"});
  EXPECT_THAT(through(IU_DPROP3, 34, 36), ElementsAre(0, 20, 26));
  EXPECT_THAT(through(DRS_DSTSP3, 0, 13), ElementsAre(0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 1, 1));
  EXPECT_THAT(through(DRS_DSTSP4, 71, 77), ElementsAre(1, 3, 4, 5, 0, 0, 0));  // TXXY
  EXPECT_THAT(through(DRS_DSTSP4, 92, 98), ElementsAre(1, 2, 7, 0, 0, 0, 0));  // TPF
  EXPECT_THAT(through(IU_DSTSP5, 0, 4), ElementsAre(2, 22, -1, 22, 20));

  EXPECT_THAT(through(IU_CMBMX, 86, 89), ElementsAre(96, 1, 97, 2));
  // Word 186 is the last of the table, and 187 stays 0.
  EXPECT_THAT(through(IU_CMBMX, 185, 187), ElementsAre(208, 210, 0));
  EXPECT_THAT(through(IU_NODCNS, 99, 101), ElementsAre(12, 38, 0));
}

TEST_F(StartUp, TheHostSuppliesTheDatabanks) {
  hooks().databank_table = [](std::span<Name> names, std::span<Name> access_words, std::span<Name> kinds) {
    EXPECT_THAT(access_words, Each(Name{}));
    names.back() = "OURS";
    access_words.back() = "WORD";
    kinds.back() = "KIND";
  };
  // The words that start-up stores after asking for the databank state are its own again.
  hooks().databank_state = [](Word*, Word* existing) {
    // Word 1 of the state is the host's answer and must last. The other four are overwritten
    // afterwards, three with 0 and IU_ICRY[0] with 1.
    existing[1] = DMS_PPRIV[2026] = DMS_SYN[270] = DMS_ERRTWO[10] = IU_ICRY[0] = 7;
  };
  standin::log_calls();
  expect_no_records_left();
  IU_ITSIZE();

  EXPECT_EQ(standin::call_names().front(), "UMOD_ITSIZU");
  // Word 94 begins the 48th two-word name, the last entry, which the hook filled.
  EXPECT_THAT((std::array{DMS_IFNAME[94], DMS_PASSWD[94], DMS_TYPEFL[94]}),
              ElementsAre(text_word("OURS"), text_word("WORD"), text_word("KIND")));
  EXPECT_THAT(through(DMS_EXIST, 0, 2), ElementsAre(-1, 7, 0));
  EXPECT_THAT((std::array{DMS_PPRIV[2026], DMS_SYN[270], DMS_ERRTWO[10], IU_ICRY[0]}),
              ElementsAre(0, 0, 0, 1));
}

TEST_F(StartUp, AHostInASessionMayKeepItsReadbackSettings) {
  // The mark survives only if the host asks to keep it and is in a session; if either is lacking,
  // it goes back to a question mark.
  for (const auto& [keeps, session, mark] : {std::tuple{1, 5, "!"}, {1, 0, "?"}, {0, 5, "?"}}) {
    settings().keeps_readback_settings() = keeps;
    settings().session_mode() = session;
    readback_settings().mark() = text_word("!");
    readback_settings().echoes_removals() = 1;
    IU_ITSIZE();
    EXPECT_EQ(readback_settings().mark(), text_word(mark));
    EXPECT_EQ(readback_settings().echoes_removals(), 1);
  }
}

TEST_F(StartUp, Product2GetsItsHeatExchangerTableOnlyAfterTheInput) {
  hooks().product_code = 2;
  // Cleared first, because the table may already be there from an earlier start-up.
  std::ranges::fill(IU_CMBMX, 0);
  standin::log_calls();
  IU_ITSIZE();
  EXPECT_THAT(IU_CMBMX, Each(0));

  IU_MLCINI();
  EXPECT_EQ(IU_CMBMX[186], 210);
  EXPECT_THAT(standin::calls_of("UMOD_IMBMXU"), ElementsAre(CallWords{0, 217, 15}));
  EXPECT_THAT(standin::calls_of("PPSTUB_MLCIPP"), testing::IsEmpty());
}

TEST_F(StartUp, AfterTheInputTheListedModelsRunAndThenThePolymerSetUp) {
  for (const Word model : {11, 13, 14}) {
    standin::provide_model_routine(1, model, [model](standin::Slots slots) {
      EXPECT_EQ(slots.back(), &dummy_argument());
      standin::note_call("model " + std::to_string(model));
    });
  }
  hooks().has_polymers = true;
  const auto steps_with = [](Word list) {
    // The fourth word of the holder is the id of the list, and 0 there means that no models are
    // run.
    glob3().after_input_holder() = store(std::array<Word, 4>{0, 0, 0, list}).id();
    standin::log_calls();
    IU_MLCINI();
    auto names = standin::call_names();
    // Calls to the DMS_ and SHS_ routines are dropped, so the expected lists hold just the steps
    // themselves.
    std::erase_if(names,
                  [](const auto& name) { return name.starts_with("DMS_") || name.starts_with("SHS_"); });
    return names;
  };

  // Model 12 has no routine, so its row is passed over. The row with 0 ends the list, so 14 is not
  // called although it has one.
  const Word list =
      standin::define_table(100, {1, 1}, {{{1, 13}}, {{1, 12}}, {{1, 11}}, {{1, 0}}, {{1, 14}}});
  EXPECT_THAT(steps_with(list),
              ElementsAre("UMOD_IMBMXU", "ICHK_IUSERQMD", "model 13", "model 11", "PPSTUB_MLCIPP"));
  EXPECT_THAT(steps_with(0), ElementsAre("UMOD_IMBMXU", "ICHK_IUSERQMD", "PPSTUB_MLCIPP"));
}

TEST_F(StartUp, EachRowOfTheAfterInputListIsReadWhenItsTurnComes) {
  // A routine called for one row may rewrite the rows after it, or move the list.
  struct Case {
    std::vector<Word> models;
    std::function<void(const Table<>&)> first_routine;
    std::vector<std::string> called;
  };
  // Rows count from 1 and cell(1) is the model number. Setting row 2 to 0 ends the run after model
  // 31, and setting it to 43 runs that model in place of 42.
  const std::vector<Case> cases{
      {{31, 32, 33}, [](const Table<>& list) { list[2].cell(1) = 0; }, {"model 31"}},
      {{41, 42}, [](const Table<>& list) { list[2].cell(1) = 43; }, {"model 41", "model 43"}},
      {{51, 52},
       [](const Table<>& list) {
         const Word before = list.location();
         // With this record allocated, growing the list moves it, as the check below confirms.
         // Model 52 is then reached only if the list is found again through its id.
         const Record blocker = allocate(8);
         Record{list.id()}.resize(Record{list.id()}.size() + 64);
         EXPECT_NE(Record{list.id()}.location(), before);
         release(blocker.id());
       },
       {"model 51", "model 52"}},
      // The rows are counted once, before the first routine runs.
      {{61, 62},
       [](const Table<>& list) {
         std::vector<Word> starts(list.column_count());
         std::vector<Word> widths(starts.size());
         DMS_ADTOTB(list.id(), 1, starts.data(), widths.data());
         // Row 3 now names model 63, which has a routine, but it lies beyond the two rows counted.
         // The table is taken anew from its id after the row is added.
         Table<>{list.id()}[3].cell(1) = 63;
       },
       {"model 61", "model 62"}},
  };
  for (const Case& c : cases) {
    std::vector<standin::Row> rows;
    for (const Word model : c.models) rows.push_back({{1, model}});
    const Word list = standin::define_table(100, {1, 1}, rows);
    // Models that must not run get a routine too, so that a wrong call would show in the log.
    // Registering them again for each case ties them to that case's list.
    for (const Word model : {31, 32, 33, 41, 42, 43, 51, 52, 61, 62, 63}) {
      standin::provide_model_routine(1, model, [model, list, &c](standin::Slots) {
        standin::note_call("model " + std::to_string(model));
        if (model == c.models.front()) c.first_routine(Table<>{list});
      });
    }
    glob3().after_input_holder() = store(std::array<Word, 4>{0, 0, 0, list}).id();
    standin::log_calls();
    IU_MLCINI();
    auto names = standin::call_names();
    std::erase_if(names, [](const auto& name) { return !name.starts_with("model"); });
    EXPECT_EQ(names, c.called) << c.models.front();
  }
}

}  // namespace
}  // namespace flowdeck
