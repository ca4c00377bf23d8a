#!/usr/bin/perl
# pseudo-translate.pl IN.ts OUT.ts: every message's translation becomes its source in brackets,
# padded to 40 % more characters: "[Back~~]". Placeholders (%1) and line breaks stay as they are.
use strict;
use warnings;

my ($in, $out) = @ARGV;
open(my $f, '<:encoding(UTF-8)', $in) or die "$in: $!";
local $/;
my $ts = <$f>;
close $f;

sub unescape { my $s = shift; $s =~ s/&lt;/</g; $s =~ s/&gt;/>/g; $s =~ s/&quot;/"/g; $s =~ s/&apos;/'/g; $s =~ s/&amp;/&/g; $s }
sub escape { my $s = shift; $s =~ s/&/&amp;/g; $s =~ s/</&lt;/g; $s =~ s/>/&gt;/g; $s }

$ts =~ s{(<source>(.*?)</source>.*?)<translation[^>]*>.*?</translation>}{
    my ($head, $source) = ($1, unescape($2));
    my $pad = int(length($source) * 0.4 + 0.999);
    $head . '<translation>' . escape('[' . $source . ('~' x $pad) . ']') . '</translation>'
}gse;
$ts =~ s{language="[^"]*"}{language="xx"};

open(my $o, '>:encoding(UTF-8)', $out) or die "$out: $!";
print $o $ts;
close $o;
