; The medium machine gun: a hard chug with a heavy bolt.
; loudness -18
$LOUD
i "Noise"   0      0.03  -1   2400 1500 1.8 0  ; crack
i "Thump"   0      0.13  0    210 62 4         ; chest
i "Blast"   0      0.2   -3   4200 450 0       ; powder
i "Strike"  0.045  0.09  -13  430 $PLATE       ; bolt
i "Strike"  0.15   0.12  -30  3100 $PIPE       ; spent case
