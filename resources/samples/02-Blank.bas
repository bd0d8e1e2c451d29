START


REM..........Your Program Code goes here


FINISH
 
