#include "shared/record.h"

#include <cstdio>
#include <cstdlib>

#ifdef FLOWDECK_CHECKED_VIEWS
#include <sanitizer/common_interface_defs.h>
#endif

namespace flowdeck {

void report_word_outside(Word offset, Word words, Word limit) {
  std::fprintf(stderr, "flowdeck: a view reached words %lld to %lld of a record of %lld words\n",
               static_cast<long long>(offset), static_cast<long long>(offset + words - 1),
               static_cast<long long>(limit));
#ifdef FLOWDECK_CHECKED_VIEWS
  __sanitizer_print_stack_trace();
#endif
  std::abort();
}

Word Record::real_location() const {
  Word integers = 0;
  Word location = 0;
  Word work = 0;
  DMS_LOCATM(id_, integers, location, work);
  return location;
}

std::span<Real> Record::reals() const {
  Word integers = 0;
  Word count = 0;
  DMS_LENTHM(id_, integers, count);
  return span_of(&real(0), count);
}

void Record::resize(Word size) {
  Word location = 0;
  DMS_RALOCI(id_, size, location);
  move_to(&word_at(location), length_to_check(id_));
}

void Record::resize(Word integers, Word reals) {
  Word location = 0;
  Word reals_location = 0;
  Word work = 0;
  DMS_RALOCM(id_, integers, reals, location, reals_location, work);
  move_to(&word_at(location), length_to_check(id_));
}

void Record::append(Word value) {
  const Word end = size();
  resize(end + 1);
  word(end) = value;
}

RealRecord allocate_reals(Word size) {
  Word id = 0;
  Word location = 0;
  DMS_ALLOCR(size, id, location);
  return {At{location}, id};
}

Record store(std::span<const Word> words) {
  const Record record = allocate(std::ssize(words));
  std::ranges::copy(words, record.address());
  return record;
}

void release_all(std::span<const Word> ids) {
  for (const Word id : ids) release(id);
}

void release_chain(Word first) {
  for (const Link link : Chain<Link>{first}) release(link.id());
}

}  // namespace flowdeck
